/*
 * Describes the 300-kill achievement and reports a round's enemy deaths as its progress.
 */
#include "data/achievements/kill300_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Kill300AchievementData::Kill300AchievementData() {
  title = "Strongman";
  label = "300";
  description = achievement_rules::countDescription("Kill a total of", "300", "enemy pieces");
  goal = 300;
  icon_ = IconGlyph{fonts::kSolid, 0xF255};
  // Must name the kind enemiesKilled scans, since progress comes from those events alone.
  reads_ = EventKindSet::of(EventKind::KillPieceEvent);
}

std::int64_t Kill300AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  return achievement_rules::enemiesKilled(roundEvents);
}

}  // namespace morvane
