#pragma once

#include <vector>

#include "enums/move_target_type.h"
#include "models/coord.h"
#include "models/effect.h"

namespace morvane {

// One pattern step resolved at a piece's current position. Moves are compared by
// identity (their address in the move list).
struct Move {
  MoveEffect effect;
  Coord coord;  // the piece's coordinate plus the step's offset
  MoveTargetType targetType;
};

// The moves of the given target type, in order.
std::vector<const Move*> whereTargetType(const std::vector<Move>& moves, MoveTargetType type);

}  // namespace morvane
