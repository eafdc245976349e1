#pragma once

#include <string_view>
#include <vector>

#include "models/achievement_data.h"

namespace morvane {

// The game's achievement kinds in catalogue order, one object each.
class AchievementDataService final : public AchievementCatalogue {
 public:
  static const AchievementDataService& instance();

 private:
  AchievementDataService();
};

}  // namespace morvane
