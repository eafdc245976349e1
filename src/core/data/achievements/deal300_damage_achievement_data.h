/*
 * Achievement with a goal of 300 damage, its progress computed from one round's events.
 */
#pragma once

#include "models/achievement_data.h"

namespace morvane {

class Deal300DamageAchievementData final : public AchievementData {
 public:
  Deal300DamageAchievementData();
  std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const override;
};

}  // namespace morvane
