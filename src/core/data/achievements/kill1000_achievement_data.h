/*
 * Achievement with a goal of 1000 kills, its progress computed per round.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class Kill1000AchievementData final : public AchievementData {
 public:
  Kill1000AchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
