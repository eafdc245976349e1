#pragma once

#include "models/board.h"
#include "models/game_state.h"

namespace morvane {

// What a round starts from. The models know no catalogue kind, so the king and
// the turn schedule are put in here.

// Size 7 around (0, 0), with a new king alone on the centre.
Board newBoard();

// The new board and the whole turn schedule, at the first turn.
GameState newGameState();

}  // namespace morvane
