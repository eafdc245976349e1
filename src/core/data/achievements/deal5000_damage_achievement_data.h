/*
 * Achievement with a goal of 5000 damage, its progress computed from one round's events.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class Deal5000DamageAchievementData final : public AchievementData {
 public:
  Deal5000DamageAchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
