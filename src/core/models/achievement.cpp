/*
 * Writes one achievement as its title and progress, and reads it back by looking the title up in
 * the catalogue. Goal and description therefore come from the catalogue, not from the document.
 */
#include "models/achievement.h"

#include <stdexcept>
#include <string>

#include "models/json_read.h"

namespace morvane {

nlohmann::ordered_json Achievement::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["data"] = data->title;
  json["progress"] = progress;
  return json;
}

Achievement Achievement::fromJson(const nlohmann::ordered_json& json,
                                  const AchievementCatalogue& catalogue, std::string_view record,
                                  ReadProblems* problems) {
  json_read::requireObject(json, record);
  const auto& title = json_read::member(json, "data", record);
  // Checked before get_ref below, which would otherwise throw the JSON library's own type error
  // instead of a JsonReadError.
  if (!title.is_string()) {
    throw JsonReadError(std::string(record) + ": member \"data\" is not a string");
  }
  Achievement achievement;
  try {
    achievement.data = catalogue.getAchievementData(title.get_ref<const std::string&>());
  } catch (const std::invalid_argument& e) {
    // Rethrown as a JsonReadError, so an unknown title reaches the caller like other faults in the
    // document, with the record named.
    throw JsonReadError(std::string(record) + ": member \"data\": " + e.what());
  }
  // Above the goal is kept as it stands: a complete achievement never changes
  // again, so no increment meets it.
  achievement.progress = json_read::count(json_read::member(json, "progress", record),
                                          std::string(record) + ": member \"progress\"", problems);
  return achievement;
}

}  // namespace morvane
