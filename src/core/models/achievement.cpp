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
                                  const AchievementCatalogue& catalogue, std::string_view record) {
  json_read::requireObject(json, record);
  const auto& title = json_read::member(json, "data", record);
  if (!title.is_string()) {
    throw JsonReadError(std::string(record) + ": member \"data\" is not a string");
  }
  Achievement achievement;
  try {
    achievement.data = catalogue.getAchievementData(title.get_ref<const std::string&>());
  } catch (const std::invalid_argument& e) {
    throw JsonReadError(std::string(record) + ": member \"data\": " + e.what());
  }
  achievement.progress = json_read::integerMember(json, "progress", record);
  return achievement;
}

}  // namespace morvane
