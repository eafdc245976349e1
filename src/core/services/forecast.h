#pragma once

#include <optional>
#include <vector>

#include "models/board.h"
#include "models/effect_data.h"
#include "models/move.h"

namespace morvane {

class GameState;

// What the board's forecasts read from the kept moves: where the enemies
// will hurt the player next turn, and where a piece of the player's would
// hurt the player's own pieces. Both only read; nothing here changes a rule.

// How an effect harms the piece it lands on. Damage-dealing kinds are summed
// by their strength; the others (a curse, a poison, a slowness) harm in ways
// a sum cannot say, so a forecast names them instead.
struct Harm {
  bool summed = false;
};
// The harm an effect does to its target, or none for an effect that helps
// its target or only marks a tile. The one table of harmful effects.
std::optional<Harm> harmOf(const EffectData& effect);

// One effect a forecast names on a tile, with its strengths added up.
struct ForecastEffect {
  const EffectData* effect = nullptr;
  int strength = 0;
  bool operator==(const ForecastEffect&) const = default;
};

struct TileThreat {
  Coord coord;
  // The summed strength of the damage-dealing effects.
  int damage = 0;
  // The harmful effects that cannot be summed, one per kind, in the order
  // they first reach the tile.
  std::vector<ForecastEffect> effects;
  bool operator==(const TileThreat&) const = default;
};

// What the enemies' current moves would do to each tile in the coming turn
// if nothing moved: a tile is threatened by a move that reaches it while its
// chain is open, when the move's effect harms the player's side (on a player
// piece standing there, or on one that would be placed there). Tiles in the
// order they are first reached.
std::vector<TileThreat> enemyThreats(const GameState& state);

// A player's piece that a move would harm.
struct FriendlyHit {
  Coord coord;
  bool king = false;
  bool operator==(const FriendlyHit&) const = default;
};
// The player's own pieces that `moves`, made by a piece of `kind`, would
// harm. Empty for an enemy kind. Each piece once, in move order.
std::vector<FriendlyHit> friendlyHits(const Board& board, const PieceData& kind,
                                      const std::vector<Move>& moves);

// What a piece of `kind` placed on `coord` would do to the player's own pieces.
enum class FriendlyFire { none, ally, king };
FriendlyFire friendlyFireAt(const Board& board, const PieceData& kind, Coord coord);

}  // namespace morvane
