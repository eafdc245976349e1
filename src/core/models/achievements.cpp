/*
 * Builds, measures, writes and reads the player's list of achievements, leaving each entry's form
 * to Achievement. A new list comes from the catalogue, while a list that is read follows the
 * document and uses the catalogue only to resolve titles.
 */
#include "models/achievements.h"

#include <string>

#include "models/json_read.h"

namespace morvane {

Achievements::Achievements(const AchievementCatalogue& catalogue) {
  achievements.reserve(catalogue.achievements.size());
  for (const auto& data : catalogue.achievements)
    achievements.push_back(Achievement{data, 0, false});
}

double Achievements::progress() const {
  // Without this an empty list would divide zero by zero and give NaN.
  if (achievements.empty()) return 0.0;
  std::size_t complete = 0;
  for (const auto& achievement : achievements) {
    if (achievement.isComplete()) ++complete;
  }
  // Converting before the division keeps the fraction: 3 complete out of 12 gives 0.25, where
  // integer division would give 0.
  return static_cast<double>(complete) / static_cast<double>(achievements.size());
}

nlohmann::ordered_json Achievements::toJson() const {
  auto list = nlohmann::ordered_json::array();
  for (const auto& achievement : achievements) list.push_back(achievement.toJson());
  auto json = nlohmann::ordered_json::object();
  json["achievements"] = std::move(list);
  return json;
}

Achievements Achievements::fromJson(const nlohmann::ordered_json& json,
                                    const AchievementCatalogue& catalogue, ReadProblems* problems) {
  constexpr std::string_view kRecord = "Achievements";
  json_read::requireObject(json, kRecord);
  const auto& list = json_read::member(json, "achievements", kRecord);
  if (!list.is_array())
    throw JsonReadError("Achievements: member \"achievements\" is not an array");
  std::vector<Achievement> read;
  read.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The index goes into the record name, so a fault in the third entry is reported under
    // "achievements"[2]. An exception from one entry abandons the whole read.
    read.push_back(Achievement::fromJson(
        list[i], catalogue, "Achievements: \"achievements\"[" + std::to_string(i) + "]", problems));
  }
  // Nothing is filled in from the catalogue: a kind the document omits stays absent, and a title
  // listed twice stays twice.
  return Achievements(std::move(read));
}

}  // namespace morvane
