#include "data/achievements/win3_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Win3AchievementData::Win3AchievementData() {
  title = "Master";
  // Built, not assigned from a one-letter literal, which GCC 12 at -O3 warns of
  // (a false -Wrestrict).
  label = std::string(1, '3');
  description = achievement_rules::countDescription("Win", "3", "rounds");
  goal = 3;
  icon_ = IconGlyph{fonts::kSolid, 0xF091};
  reads_ = EventKindSet::of(EventKind::GameWinEvent);
}

std::int64_t Win3AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // A round is won once, so each won round adds one.
  return achievement_rules::anyEventOfKind(roundEvents, EventKind::GameWinEvent) ? 1 : 0;
}

}  // namespace morvane
