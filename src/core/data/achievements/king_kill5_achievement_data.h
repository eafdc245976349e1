/*
 * Achievement for one round in which the King kills at least 5 enemies.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class KingKill5AchievementData final : public AchievementData {
 public:
  KingKill5AchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
