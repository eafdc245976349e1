#pragma once

#include <vector>

#include "models/turn_data.h"

namespace morvane {

// The round's 26 turns: six waves, each followed by three turns of peace, then
// the boss's wave and the final turn.
std::vector<TurnDataPtr> turnSchedule();

}  // namespace morvane
