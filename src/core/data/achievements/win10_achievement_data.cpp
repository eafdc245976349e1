#include "data/achievements/win10_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Win10AchievementData::Win10AchievementData() {
  title = "Grandmaster";
  label = "10";
  description = achievement_rules::countDescription("Win", "10", "rounds");
  goal = 10;
  icon_ = IconGlyph{fonts::kSolid, 0xF091};
  reads_ = EventKindSet::of(EventKind::GameWinEvent);
}

std::int64_t Win10AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // A round is won once, so each won round adds one.
  return achievement_rules::anyEventOfKind(roundEvents, EventKind::GameWinEvent) ? 1 : 0;
}

}  // namespace morvane
