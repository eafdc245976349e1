/*
 * Describes the 500-pawn spending achievement and reports the pawns a round spent as its progress.
 */
#include "data/achievements/spend500_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Spend500AchievementData::Spend500AchievementData() {
  title = "Deep pockets";
  label = "500";
  description = achievement_rules::countDescription("Spend a total of", "500", "pawns");
  goal = 500;
  icon_ = IconGlyph{fonts::kSolid, 0xF443};
  reads_ = EventKindSet::of(EventKind::SpendPawnsEvent);
}

std::int64_t Spend500AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // A round without spending returns 0, and the result is never negative.
  return achievement_rules::pawnsSpent(roundEvents);
}

}  // namespace morvane
