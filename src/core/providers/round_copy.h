#pragma once

#include "providers/game_provider.h"

namespace morvane {

// Replaces the round in `into` (initialised, planning phase) by a deep copy of
// `from`: board, pieces with their effects, turn order, shop, inventory, pawns,
// turn index and planning flags. The random sources are not copied: `into`
// keeps those of its own seed, so its waves and shops are not the ones `from`
// will draw.
void copyRoundState(const GameState& from, GameProvider& into);

}  // namespace morvane
