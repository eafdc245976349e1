/*
 * Achievement with a goal of 3 won rounds; one round yields at most 1.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class Win3AchievementData final : public AchievementData {
 public:
  Win3AchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
