#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/event.h"
#include "models/span_data.h"

namespace morvane::achievement_rules {

// What the achievement kinds count in a round's handled events. Several kinds
// share each count and differ only in their goal. Enemies are every piece
// that is not the player's, the boss included.
bool anyEventOfKind(const std::vector<EventPtr>& events, EventKind kind);
std::int64_t countEventsOfKind(const std::vector<EventPtr>& events, EventKind kind);
std::int64_t damageDealtToEnemies(const std::vector<EventPtr>& events);
std::int64_t enemiesKilled(const std::vector<EventPtr>& events);
// Kills without a killer are nobody's, so they never count for the King.
std::int64_t enemiesKilledByKing(const std::vector<EventPtr>& events);
std::int64_t pawnsSpent(const std::vector<EventPtr>& events);

// "<verb>" *<count>* "<object>", the shape of every description but the King's.
Spans countDescription(std::string verb, std::string count, std::string object);
// "Kill" *<count>* "enemy pieces with the" <King> "in one round".
Spans kingKillDescription(std::string count);

}  // namespace morvane::achievement_rules
