/*
 * Achievement with a goal of 100 kills, its progress computed per round.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class Kill100AchievementData final : public AchievementData {
 public:
  Kill100AchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
