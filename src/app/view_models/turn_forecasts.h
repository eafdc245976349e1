#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#pragma push_macro("slots")
#undef slots
#include "models/piece.h"
#include "providers/turn_forecast.h"
#pragma pop_macro("slots")

namespace morvane {
class GameProvider;
}

namespace morvane::app {

// The forecasts the planning screen shows, each asked of core's forecastTurn
// at most once per state of the round: the turn as it stands, after each step
// of the king, and after each placement of the piece being placed. None while
// no turn can begin (a turn or a command playing, a replay watched, the round
// over): the round's own events say what happens then.
class TurnForecasts {
 public:
  explicit TurnForecasts(const GameProvider& game) : game_(game) {}

  const TurnForecast* now();
  const TurnForecast* afterStep(Coord coord);
  // What a piece placed on each free tile an enemy's blow reaches would take.
  const std::vector<FreeTileHarm>* freeTiles();
  // `piece` from the shop or the inventory placed on `coord`; none when the
  // placement is refused.
  const TurnForecast* afterPlacing(const PiecePtr& piece, Coord coord);

 private:
  struct Key {
    std::uint64_t events = 0;
    std::size_t commands = 0;
    std::uint64_t layout = 0;
    int pawns = 0;
    int turn = 0;
    bool operator==(const Key&) const = default;
  };
  bool available();

  const GameProvider& game_;
  std::optional<Key> key_;
  std::optional<TurnForecast> now_;
  std::unordered_map<Coord, TurnForecast> steps_;
  std::optional<std::vector<FreeTileHarm>> freeTiles_;
  // By the placed piece's id: a slot may hold another piece later.
  std::unordered_map<Uuid, std::unordered_map<Coord, TurnForecast>, UuidHash> placements_;
};

}  // namespace morvane::app
