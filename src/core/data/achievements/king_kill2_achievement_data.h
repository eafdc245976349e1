/*
 * Achievement for one round with 2 King kills, not for a running total.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class KingKill2AchievementData final : public AchievementData {
 public:
  KingKill2AchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
