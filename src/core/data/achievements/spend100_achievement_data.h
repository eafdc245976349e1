/*
 * Achievement with a goal of 100 pawns spent, its progress computed per round.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class Spend100AchievementData final : public AchievementData {
 public:
  Spend100AchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
