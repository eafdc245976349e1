#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "models/command.h"
#include "models/coord.h"
#include "models/effect_data.h"
#include "models/game_state.h"
#include "models/uuid.h"

namespace morvane {

// What the coming turn will do, found by playing it: the round is copied, the
// planned commands (if any) are issued on the copy, and the copy's turn is
// played with the real rules until the turn's end first needs the round's luck
// (the wave and the shop's roll come after every piece has acted). The copy's
// random sources are sealed, so nothing of the real round's future draws is
// seen, and the real round is never touched. There is no other model of the
// rules: whatever the turn will do before its end, the forecast says.

// One piece's part in the forecast turn.
struct PieceForecast {
  // The piece's id in the round; a piece a planned command places gets an id
  // of the copy's own (`planned`).
  Uuid id;
  PieceDataPtr kind;
  bool player = false;
  bool king = false;
  bool planned = false;
  // A piece the turn brings onto the board (it was not there when the turn began).
  bool arrived = false;
  Coord from;
  // Where it stands after the turn, or where it stood when it died or left.
  Coord to;
  int hpBefore = 0;
  int hpAfter = 0;
  int maxHp = 0;
  bool dies = false;
  // Taken off the board alive (recalled).
  bool leaves = false;
  // The piece whose action killed it; none when nobody gets the credit.
  std::optional<Uuid> killedBy;
  // Hit points its shield and body lost, and hit points healed, over the turn.
  int damageTaken = 0;
  int healed = 0;
  // Hit points its actions took from other pieces.
  int damageDealt = 0;
  // The pieces whose actions took its hit points (not its shield's) or laid
  // a lasting harmful effect on it (a poison, a curse...), each once, in the
  // order they first did.
  std::vector<Uuid> harmedBy;
  // The pieces it harmed so (its blows' victims), each once, in order.
  std::vector<Uuid> hits;
  // Effects laid on it over the turn, one per kind, strengths added up.
  std::vector<std::pair<const EffectData*, int>> effectsGained;

  bool hurt() const { return dies || damageTaken > 0; }
};

// What a piece of the player's standing on a free tile would take over the
// coming turn (forecastFreeTiles).
struct FreeTileHarm {
  Coord coord;
  // The summed strength of damage-dealing effects.
  int damage = 0;
  // The harmful effects a sum cannot say, one per kind, strengths added up.
  std::vector<std::pair<const EffectData*, int>> effects;
  // The pieces whose actions reached it, in order.
  std::vector<Uuid> by;
};

struct TurnForecast {
  // False when no turn can begin now, or a planned command is refused: then
  // nothing else is set.
  bool played = false;
  // Every piece on the board when the turn began (and any planned one), in
  // board order, then the pieces the turn brought.
  std::vector<PieceForecast> pieces;
  int pawnsBefore = 0;
  int pawnsAfter = 0;
  int pawnsGained = 0;
  int pawnsLost = 0;
  // The round ends with this turn: won (the final turn, the false king
  // slain) or lost (the king slain).
  bool wins = false;
  bool loses = false;
  // After the planned commands, before the turn: no tile beside the king is
  // free and no flag offers one (GameProvider::kingBoxedIn).
  bool kingBoxedIn = false;
  // How many events the copy handled: what the forecast cost.
  std::uint64_t events = 0;

  const PieceForecast* find(const Uuid& id) const;
  const PieceForecast* at(Coord from) const;
  const PieceForecast* king() const;
  const PieceForecast* planned() const;
};

// What a planned command changes about the coming turn for the player's side:
// `with` is the turn after the command, `without` the turn as it stands.
struct ForecastChange {
  // The king's fate: dies where it would have lived, lives where it would
  // have died, or the hit points it loses beyond what it would have lost.
  bool kingDies = false;
  bool kingSaved = false;
  int kingDamage = 0;
  // The player's pieces (the placed one included) that die where they would
  // have lived, and those hurt more than they would have been, in board order.
  std::vector<Uuid> killed;
  std::vector<Uuid> hurt;
  // The king is left with no free tile beside it and no flag to place by.
  bool boxesInKing = false;

  bool harmsKing() const { return kingDies || kingDamage > 0; }
  bool harmsAlly() const { return !killed.empty() || !hurt.empty(); }
};
ForecastChange compareForecasts(const TurnForecast& without, const TurnForecast& with);

// Plays the coming turn of `round` (in its planning phase, idle) on a copy,
// after `plan`'s commands, and reports it. `round` is only read.
TurnForecast forecastTurn(const GameState& round, std::span<const Command> plan = {});
inline TurnForecast forecastTurn(const GameState& round, const Command& first) {
  return forecastTurn(round, std::span<const Command>(&first, 1));
}

// For each free tile of `tiles`, the coming turn played with a stand-in of
// the player's there (a piece with no moves and more hit points than any blow
// takes): the damage it would take and the lasting harm laid on it, by whom.
// Tiles where nothing would land are left out. The free tiles an enemy's
// harmful move reaches are the ones worth asking (threatenedFreeTiles).
std::vector<FreeTileHarm> forecastFreeTiles(const GameState& round, std::span<const Coord> tiles);
std::vector<Coord> threatenedFreeTiles(const GameState& round);

}  // namespace morvane
