#include "data/achievements/win1_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Win1AchievementData::Win1AchievementData() {
  title = "Novice";
  // Built, not assigned from a one-letter literal, which GCC 12 at -O3 warns of
  // (a false -Wrestrict).
  label = std::string(1, '1');
  description = achievement_rules::countDescription("Win", "1", "round");
  goal = 1;
  icon_ = IconGlyph{fonts::kSolid, 0xF091};
  reads_ = EventKindSet::of(EventKind::GameWinEvent);
}

std::int64_t Win1AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // A round is won once, so each won round adds one.
  return achievement_rules::anyEventOfKind(roundEvents, EventKind::GameWinEvent) ? 1 : 0;
}

}  // namespace morvane
