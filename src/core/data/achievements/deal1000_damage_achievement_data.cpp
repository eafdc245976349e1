/*
 * Describes the 1000-damage achievement and reports a round's damage to enemy pieces as its
 * progress.
 */
#include "data/achievements/deal1000_damage_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Deal1000DamageAchievementData::Deal1000DamageAchievementData() {
  title = "Hand cannon";
  label = "1000";
  description =
      achievement_rules::countDescription("Deal a total of", "1000", "damage to enemy pieces");
  goal = 1000;
  icon_ = IconGlyph{fonts::kSolid, 0xE4DC};
  reads_ = EventKindSet::of(EventKind::DamagePieceEvent);
}

std::int64_t Deal1000DamageAchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // The sum is not capped at the goal: 1200 damage in a round returns 1200.
  return achievement_rules::damageDealtToEnemies(roundEvents);
}

}  // namespace morvane
