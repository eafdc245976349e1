#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "models/board.h"
#include "models/move.h"
#include "models/shop.h"
#include "models/turn_data.h"
#include "utils/rng.h"

namespace morvane {

// The whole mutable state of one round. Only the event handlers change it, apart
// from the controller's set-up and its two planning flags.
class GameState {
 public:
  // A round starts from its board and its turn schedule (newGameState).
  GameState(Board board_, std::vector<TurnDataPtr> turns_);

  // Write-once: a second assignment is a programming error (std::logic_error).
  Rng& roundRng();
  Rng& turnRng();
  void setRoundRng(Rng rng);
  void setTurnRng(Rng rng);
  bool hasRngs() const { return roundRng_ && turnRng_; }
  // The round's own seed; none before the round is seeded.
  std::optional<std::int64_t> roundSeed() const {
    return roundRng_ ? roundRng_->seed() : std::nullopt;
  }

  bool canPlace = true;
  bool canMoveKing = true;
  Board board;
  std::unordered_map<BoardPiecePtr, std::vector<Move>, PieceHash, PieceEqual> pieceMoves;
  std::vector<BoardPiecePtr> turnOrder;
  BoardPiecePtr actingPiece;
  Inventory inventory;
  Shop shop;
  int pawns = 3;
  int turnIndex = 0;
  std::vector<TurnDataPtr> turns;
  // The last turn of the schedule plays again until the boss falls, with the
  // index held on it: these are the ones already ended with the boss standing.
  int finalTurnsEnded = 0;

  const TurnData& currentTurn() const { return *turns[static_cast<std::size_t>(turnIndex)]; }
  bool isFinalTurn() const { return turnIndex == static_cast<int>(turns.size()) - 1; }

  // Pieces that left play. Applied effects name their source and target weakly;
  // keeping every piece of the round alive until the round ends lets a poison
  // still name the enemy that applied it after that enemy died.
  std::vector<PiecePtr> retired;

 private:
  std::unique_ptr<Rng> roundRng_;
  std::unique_ptr<Rng> turnRng_;
};

}  // namespace morvane
