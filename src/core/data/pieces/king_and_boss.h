#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "data/pieces/enemy_pieces/enemy_boss_piece_data.h"
#include "data/pieces/player_pieces/player_king_piece_data.h"
#include "models/board.h"
#include "models/piece_search.h"

namespace morvane {

// The two kinds the rules look for by name: the player's king and the false
// king. Like the other searches, each returns the first match or null.

template <class P>
std::shared_ptr<P> firstKing(const std::vector<std::shared_ptr<P>>& pieces) {
  return firstDataType<PlayerKingPieceData>(pieces);
}

template <class P>
std::shared_ptr<P> firstBoss(const std::vector<std::shared_ptr<P>>& pieces) {
  return firstDataType<EnemyBossPieceData>(pieces);
}

// The king of `board`; throws std::logic_error when it is gone (use firstKing
// where it may be).
inline BoardPiecePtr kingPiece(const Board& board) {
  auto king = firstKing(board.pieces);
  if (!king) throw std::logic_error("The king is not on the board");
  return king;
}

}  // namespace morvane
