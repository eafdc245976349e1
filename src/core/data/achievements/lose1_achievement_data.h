/*
 * Achievement for a lost round, with progress of 0 or 1 per round.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class Lose1AchievementData final : public AchievementData {
 public:
  Lose1AchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
