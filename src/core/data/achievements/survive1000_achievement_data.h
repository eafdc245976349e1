/*
 * Achievement with a goal of 1000 turns, its progress being the turns ended in a round.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class Survive1000AchievementData final : public AchievementData {
 public:
  Survive1000AchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
