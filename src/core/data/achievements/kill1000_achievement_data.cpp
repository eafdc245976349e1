/*
 * Describes the 1000-kill achievement and reports a round's enemy deaths as its progress.
 */
#include "data/achievements/kill1000_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Kill1000AchievementData::Kill1000AchievementData() {
  title = "Armstrong";
  label = "1000";
  description = achievement_rules::countDescription("Kill a total of", "1000", "enemy pieces");
  goal = 1000;
  icon_ = IconGlyph{fonts::kSolid, 0xF255};
  reads_ = EventKindSet::of(EventKind::KillPieceEvent);
}

std::int64_t Kill1000AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // The killer is not checked, so an enemy that dies without one counts too.
  return achievement_rules::enemiesKilled(roundEvents);
}

}  // namespace morvane
