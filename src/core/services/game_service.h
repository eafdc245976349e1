#pragma once

#include <vector>

#include "models/board.h"
#include "models/move.h"

namespace morvane {

// Turns a kind's pattern and a position into classified moves.
class GameService {
 public:
  static const GameService& instance();

  // One list per chain, in chain order: free tiles are blank until the first
  // piece, which is valid when the step's effect applies to its side and invalid
  // otherwise; every later step of the chain is invalid.
  std::vector<std::vector<Move>> getPieceMoveChains(const Board& board, const PieceData& kind,
                                                    Coord coord) const;
  // The chains' moves, concatenated in order.
  std::vector<Move> getPieceMoves(const Board& board, const PieceData& kind, Coord coord) const;
  // The same, appended to `out` (the controller reuses its buffers).
  void appendPieceMoves(const Board& board, const PieceData& kind, Coord coord,
                        std::vector<Move>& out) const;
};

}  // namespace morvane
