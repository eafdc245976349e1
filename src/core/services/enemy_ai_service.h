#pragma once

#include <optional>
#include <vector>

#include "models/board.h"
#include "models/move.h"

namespace morvane {

// Where an enemy with nothing to act on walks.
class EnemyAiService {
 public:
  static const EnemyAiService& instance();

  // The free "Movement" tile nearest the centre (Manhattan), the earlier move
  // first among equals; none when there is no such tile.
  std::optional<Coord> getPreferredMoveCoord(const Board& board,
                                             const std::vector<Move>& moves) const;
};

}  // namespace morvane
