/*
 * Describes the 100-pawn spending achievement and reports the pawns a round spent as its progress.
 */
#include "data/achievements/spend100_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Spend100AchievementData::Spend100AchievementData() {
  title = "Just spare change";
  label = "100";
  description = achievement_rules::countDescription("Spend a total of", "100", "pawns");
  goal = 100;
  icon_ = IconGlyph{fonts::kSolid, 0xF443};
  reads_ = EventKindSet::of(EventKind::SpendPawnsEvent);
}

std::int64_t Spend100AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // Adds up amounts, not events: spending 30 and then 80 returns 110.
  return achievement_rules::pawnsSpent(roundEvents);
}

}  // namespace morvane
