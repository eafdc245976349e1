#include "data/achievements/survive100_achievement_data.h"

#include "data/achievements/achievement_rules.h"

namespace morvane {

Survive100AchievementData::Survive100AchievementData() {
  title = "Here to stay";
  label = "100";
  description = achievement_rules::countDescription("Survive a total of", "100", "turns");
  goal = 100;
  icon_ = IconGlyph{fonts::kSolid, 0xF6BB};
  reads_ = EventKindSet::of(EventKind::EndTurnEvent);
}

std::int64_t Survive100AchievementData::computeRoundProgress(
    const std::vector<EventPtr>& roundEvents) const {
  // Every ended turn counts, the one that found the King dead too.
  return achievement_rules::countEventsOfKind(roundEvents, EventKind::EndTurnEvent);
}

}  // namespace morvane
