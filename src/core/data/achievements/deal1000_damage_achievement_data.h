/*
 * Achievement with a goal of 1000 damage, its progress computed from one round's events.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class Deal1000DamageAchievementData final : public AchievementData {
 public:
  Deal1000DamageAchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
