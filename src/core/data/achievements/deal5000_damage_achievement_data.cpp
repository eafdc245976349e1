/*
 * Describes the 5000-damage achievement and reports a round's damage to enemy pieces as its
 * progress.
 */
#include "data/achievements/deal5000_damage_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Deal5000DamageAchievementData::Deal5000DamageAchievementData() {
  title = "Body cannon";
  label = "5000";
  description =
      achievement_rules::countDescription("Deal a total of", "5000", "damage to enemy pieces");
  goal = 5000;
  icon_ = IconGlyph{fonts::kSolid, 0xE4DC};
  // Must name the kind damageDealtToEnemies scans, since progress comes from those events alone.
  reads_ = EventKindSet::of(EventKind::DamagePieceEvent);
}

std::int64_t Deal5000DamageAchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  return achievement_rules::damageDealtToEnemies(roundEvents);
}

}  // namespace morvane
