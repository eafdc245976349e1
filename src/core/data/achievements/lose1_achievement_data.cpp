#include "data/achievements/lose1_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Lose1AchievementData::Lose1AchievementData() {
  title = "Get up again";
  label = "";
  description = achievement_rules::countDescription("Lose", "1", "round");
  goal = 1;
  icon_ = IconGlyph{fonts::kSolid, 0xF728};
  reads_ = EventKindSet::of(EventKind::GameLoseEvent);
}

std::int64_t Lose1AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // A round is lost once; leaving from the pause page loses it without this event.
  return achievement_rules::anyEventOfKind(roundEvents, EventKind::GameLoseEvent) ? 1 : 0;
}

}  // namespace morvane
