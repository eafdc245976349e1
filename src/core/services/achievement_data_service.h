#pragma once

#include <string_view>
#include <vector>

#include "models/achievement_data.h"

namespace morvane {

// The achievement kinds in catalogue order, one object each. The save file
// names achievements by title, so this is where a title becomes a kind.
class AchievementDataService {
 public:
  static const AchievementDataService& instance();

  const std::vector<AchievementDataPtr> achievements;

  // The first kind with this title. Throws std::invalid_argument when no kind has it.
  const AchievementDataPtr& getAchievementData(std::string_view title) const;

 private:
  AchievementDataService();
};

}  // namespace morvane
