/*
 * Achievement with a goal of 100 turns, its progress being the turns ended in a round.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class Survive100AchievementData final : public AchievementData {
 public:
  Survive100AchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
