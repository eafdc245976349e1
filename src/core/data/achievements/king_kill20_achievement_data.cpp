#include "data/achievements/king_kill20_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

KingKill20AchievementData::KingKill20AchievementData() {
  title = "Warmonger king";
  label = "20";
  description = achievement_rules::kingKillDescription("20");
  goal = 1;
  icon_ = IconGlyph{fonts::kSolid, 0xF521};
  reads_ = EventKindSet::of(EventKind::KillPieceEvent);
}

std::int64_t KingKill20AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // Counted within one round, never across rounds: the goal is one round with
  // 20 kills, which is what the label shows.
  return achievement_rules::enemiesKilledByKing(roundEvents) >= 20 ? 1 : 0;
}

}  // namespace morvane
