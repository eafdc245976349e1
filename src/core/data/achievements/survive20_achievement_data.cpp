#include "data/achievements/survive20_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Survive20AchievementData::Survive20AchievementData() {
  title = "Survivalist";
  label = "20";
  description = achievement_rules::countDescription("Survive a total of", "20", "turns");
  goal = 20;
  icon_ = IconGlyph{fonts::kSolid, 0xF6BB};
  reads_ = EventKindSet::of(EventKind::EndTurnEvent);
}

std::int64_t Survive20AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // Every ended turn counts, the one that found the King dead too.
  return achievement_rules::countEventsOfKind(roundEvents, EventKind::EndTurnEvent);
}

}  // namespace morvane
