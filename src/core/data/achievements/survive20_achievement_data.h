/*
 * Achievement with a goal of 20 turns, its progress being a round's ended turns.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class Survive20AchievementData final : public AchievementData {
 public:
  Survive20AchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
