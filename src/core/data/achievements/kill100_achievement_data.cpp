/*
 * Describes the 100-kill achievement and reports a round's enemy deaths as its progress.
 */
#include "data/achievements/kill100_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Kill100AchievementData::Kill100AchievementData() {
  title = "Local brawler";
  label = "100";
  description = achievement_rules::countDescription("Kill a total of", "100", "enemy pieces");
  goal = 100;
  icon_ = IconGlyph{fonts::kSolid, 0xF255};
  reads_ = EventKindSet::of(EventKind::KillPieceEvent);
}

std::int64_t Kill100AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // Returns the round's full count, even past the goal: 120 deaths return 120.
  return achievement_rules::enemiesKilled(roundEvents);
}

}  // namespace morvane
