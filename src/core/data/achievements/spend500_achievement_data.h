/*
 * Achievement with a goal of 500 pawns spent, its progress computed per round.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class Spend500AchievementData final : public AchievementData {
 public:
  Spend500AchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
