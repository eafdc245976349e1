#include "view_models/turn_forecasts.h"

#include "providers/game_provider.h"

namespace morvane::app {

bool TurnForecasts::available() {
  if (!game_.canBeginTurn() || game_.commandInFlight() || game_.runningCount() > 0) return false;
  const GameState& s = game_.gameState();
  const Key key{game_.handledEventCount(), game_.commandLog().size(), s.board.layoutVersion(),
                s.pawns, s.turnIndex};
  if (key_ != key) {
    key_ = key;
    now_.reset();
    steps_.clear();
    freeTiles_.reset();
    placements_.clear();
  }
  return true;
}

const TurnForecast* TurnForecasts::now() {
  if (!available()) return nullptr;
  if (!now_) now_ = forecastTurn(game_.gameState());
  return now_->played ? &*now_ : nullptr;
}

const TurnForecast* TurnForecasts::afterStep(Coord coord) {
  if (!available()) return nullptr;
  auto [it, made] = steps_.try_emplace(coord);
  if (made) it->second = forecastTurn(game_.gameState(), Command::moveKing(coord));
  return it->second.played ? &it->second : nullptr;
}

const std::vector<FreeTileHarm>* TurnForecasts::freeTiles() {
  if (!available()) return nullptr;
  if (!freeTiles_) {
    const GameState& s = game_.gameState();
    const std::vector<Coord> tiles = threatenedFreeTiles(s);
    freeTiles_ = forecastFreeTiles(s, tiles);
  }
  return &*freeTiles_;
}

const TurnForecast* TurnForecasts::afterPlacing(const PiecePtr& piece, Coord coord) {
  if (!piece || !available()) return nullptr;
  int bar = 0, slot = 0;
  if (piece->place() == Piece::Place::shop) {
    slot = std::static_pointer_cast<ShopPiece>(piece)->slot;
  } else if (piece->place() == Piece::Place::inventory) {
    bar = 1;
    slot = std::static_pointer_cast<InventoryPiece>(piece)->slot;
  } else {
    return nullptr;
  }
  const Command command =
      Command::placePiece(bar ? Command::Bar::inventory : Command::Bar::shop, slot, coord);
  // The slot must still hold this piece: a forecast of another one would lie.
  if (!samePiece(game_.commandPiece(command), piece)) return nullptr;
  auto& tiles = placements_[piece->id];
  auto [it, made] = tiles.try_emplace(coord);
  if (made) {
    if (game_.canIssue(command)) it->second = forecastTurn(game_.gameState(), command);
  }
  return it->second.played ? &it->second : nullptr;
}

}  // namespace morvane::app
