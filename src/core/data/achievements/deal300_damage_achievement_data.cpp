/*
 * Describes the 300-damage achievement and reports a round's damage to enemy pieces as its
 * progress.
 */
#include "data/achievements/deal300_damage_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Deal300DamageAchievementData::Deal300DamageAchievementData() {
  title = "Peashooter";
  label = "300";
  description =
      achievement_rules::countDescription("Deal a total of", "300", "damage to enemy pieces");
  goal = 300;
  icon_ = IconGlyph{fonts::kSolid, 0xE4DC};
  reads_ = EventKindSet::of(EventKind::DamagePieceEvent);
}

std::int64_t Deal300DamageAchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // Damage to the player's own pieces is left out: 200 to enemies and 50 to them returns 200.
  return achievement_rules::damageDealtToEnemies(roundEvents);
}

}  // namespace morvane
