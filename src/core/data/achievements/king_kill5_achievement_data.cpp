#include "data/achievements/king_kill5_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

KingKill5AchievementData::KingKill5AchievementData() {
  title = "Warrior king";
  // Built, not assigned from a one-letter literal, which GCC 12 at -O3 warns of
  // (a false -Wrestrict).
  label = std::string(1, '5');
  description = achievement_rules::kingKillDescription("5");
  goal = 1;
  icon_ = IconGlyph{fonts::kSolid, 0xF521};
  reads_ = EventKindSet::of(EventKind::KillPieceEvent);
}

std::int64_t KingKill5AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // Counted within one round, never across rounds: the goal is one round with
  // 5 kills, which is what the label shows.
  return achievement_rules::enemiesKilledByKing(roundEvents) >= 5 ? 1 : 0;
}

}  // namespace morvane
