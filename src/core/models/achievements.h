#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "models/achievement.h"

namespace morvane {

// The player's achievements, as the save file holds them.
struct Achievements {
  std::vector<Achievement> achievements;

  // One achievement per catalogue kind, in catalogue order, none progressed.
  explicit Achievements(const AchievementCatalogue& catalogue);
  explicit Achievements(std::vector<Achievement> list) : achievements(std::move(list)) {}

  // The share of complete achievements, 0 to 1 (0 for an empty list).
  double progress() const;

  // {"achievements": [ ... ]} in list order.
  nlohmann::ordered_json toJson() const;
  // Holds exactly the document's entries, in its order; `isNew` reads as false.
  // Throws JsonReadError naming the member at fault; a progress no play can
  // reach reads as 0 and is noted in `problems`.
  static Achievements fromJson(const nlohmann::ordered_json& json,
                               const AchievementCatalogue& catalogue,
                               ReadProblems* problems = nullptr);

  bool operator==(const Achievements&) const = default;
};

}  // namespace morvane
