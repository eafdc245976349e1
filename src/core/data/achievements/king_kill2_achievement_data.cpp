#include "data/achievements/king_kill2_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

KingKill2AchievementData::KingKill2AchievementData() {
  title = "Hunter king";
  // Built, not assigned from a one-letter literal, which GCC 12 at -O3 warns of
  // (a false -Wrestrict).
  label = std::string(1, '2');
  description = achievement_rules::kingKillDescription("2");
  goal = 1;
  icon_ = IconGlyph{fonts::kSolid, 0xF521};
  reads_ = EventKindSet::of(EventKind::KillPieceEvent);
}

std::int64_t KingKill2AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // Counted within one round, never across rounds: the goal is one round with
  // 2 kills, which is what the label shows.
  return achievement_rules::enemiesKilledByKing(roundEvents) >= 2 ? 1 : 0;
}

}  // namespace morvane
