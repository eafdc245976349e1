/*
 * Achievement for a single won round, with progress of 0 or 1 per round.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class Win1AchievementData final : public AchievementData {
 public:
  Win1AchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
