#pragma once

#include "models/board.h"

namespace morvane {

// The whole mutable state of one round.
class GameState {
 public:
  Board board;
};

}  // namespace morvane
