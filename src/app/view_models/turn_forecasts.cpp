/*
 * Computes turn forecasts on demand and keeps them for as long as the game state they came from
 * stands. Each query passes through available() first, which refuses while no turn can begin and
 * empties all the caches once the state key differs from the stored one. The pointers handed out
 * lead into those caches, so they hold only until a later query meets a new key.
 */
#include "view_models/turn_forecasts.h"

#include "providers/game_provider.h"
#include "view_models/slot_command.h"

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
  // A forecast that was not played is stored too, so asking again under the same key costs only a
  // lookup.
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
  // Named by the slot it still sits in: a forecast of another piece would lie.
  const std::optional<Command> command =
      namingSlotOf(game_, Command::placePiece(Command::Bar::shop, 0, coord), piece);
  if (!command) return nullptr;
  auto& tiles = placements_[piece->id];
  auto [it, made] = tiles.try_emplace(coord);
  if (made) {
    // A refused placement keeps its default entry, which spares asking canIssue again for this
    // tile until the key changes.
    if (game_.canIssue(*command)) it->second = forecastTurn(game_.gameState(), *command);
  }
  return it->second.played ? &it->second : nullptr;
}

}  // namespace morvane::app
