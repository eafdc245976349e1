#include "data/achievements/survive1000_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Survive1000AchievementData::Survive1000AchievementData() {
  title = "Call me Winston";
  label = "1000";
  description = achievement_rules::countDescription("Survive a total of", "1000", "turns");
  goal = 1000;
  icon_ = IconGlyph{fonts::kSolid, 0xF6BB};
  reads_ = EventKindSet::of(EventKind::EndTurnEvent);
}

std::int64_t Survive1000AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // Every ended turn counts, the one that found the King dead too.
  return achievement_rules::countEventsOfKind(roundEvents, EventKind::EndTurnEvent);
}

}  // namespace morvane
