/*
 * Builds a fresh starting state: newGameState combines a new board, whose size stays at the Board
 * default, with the turn schedule.
 */
#include "data/round_start.h"

#include <memory>

#include "data/pieces/player_pieces/player_king_piece_data.h"
#include "data/turns/turn_schedule.h"

namespace morvane {

Board newBoard() {
  Board board;
  board.pieces.push_back(
      std::make_shared<BoardPiece>(std::make_shared<PlayerKingPieceData>(), Coord{0, 0}));
  return board;
}

GameState newGameState() { return GameState(newBoard(), turnSchedule()); }

}  // namespace morvane
