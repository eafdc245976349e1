/*
 * Achievement for one round with 20 King kills; such a round yields 1, others 0.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class KingKill20AchievementData final : public AchievementData {
 public:
  KingKill20AchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
