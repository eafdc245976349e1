/*
 * Describes the 2500-pawn spending achievement and reports the pawns a round spent as its
 * progress.
 */
#include "data/achievements/spend2500_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Spend2500AchievementData::Spend2500AchievementData() {
  title = "Use my credit";
  label = "2500";
  description = achievement_rules::countDescription("Spend a total of", "2500", "pawns");
  goal = 2500;
  icon_ = IconGlyph{fonts::kSolid, 0xF443};
  // Must name the kind pawnsSpent scans, since progress comes from those events alone.
  reads_ = EventKindSet::of(EventKind::SpendPawnsEvent);
}

std::int64_t Spend2500AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  return achievement_rules::pawnsSpent(roundEvents);
}

}  // namespace morvane
