// The forecasts the planning screen asks for at once, on the busiest board
// (13 x 13, 60 pieces): the turn as it stands and the turn after each step
// the king may take; and one placement's forecast, what a drag asks for each
// tile it hovers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/pieces/king_and_boss.h"
#include "models/piece_search.h"
#include "providers/lookahead_policy.h"
#include "providers/round_runner.h"
#include "providers/turn_forecast.h"
#include "scenario.h"
#include "utils/logger.h"

namespace morvane {
namespace {

struct BusyBoard {
  QuietLog quiet;
  StatisticsProvider statistics;
  AchievementsProvider achievements;
  std::optional<RoundRunner> round;

  BusyBoard() {
    std::ifstream in(MORVANE_BENCH_SCENES "/busy_board.json");
    if (!in) throw std::runtime_error("busy_board.json not found");
    const auto scene = nlohmann::json::parse(in);
    round.emplace(statistics, achievements, sim::scenarioSeed(scene));
    sim::applyScenarioState(round->game(), scene);
    // The scene's king stands walled in by its own pieces; the planning screen
    // is busiest when it may step everywhere and every piece may be placed
    // beside it. Its neighbours go to the free tiles farthest from it, so the
    // board keeps all 60 pieces.
    GameState& s = round->state();
    const Coord king = firstKing(s.board.pieces)->coord;
    std::vector<Coord> free;
    for (const Coord& c : s.board.coords()) {
      if (!anyAtCoord(s.board.pieces, c)) free.push_back(c);
    }
    std::sort(free.begin(), free.end(), [&](Coord a, Coord b) {
      return Coord::cardinalDistance(a, king) > Coord::cardinalDistance(b, king);
    });
    std::size_t next = 0;
    for (const auto& p : s.board.pieces) {
      const Coord d = p->coord - king;
      if (p->coord != king && std::abs(d.x) <= 1 && std::abs(d.y) <= 1)
        s.board.movePiece(*p, free.at(next++));
    }
    round->game().recomputePieceMoves();
  }
};

void BM_ForecastPlanningScreen(benchmark::State& st) {
  BusyBoard board;
  const GameState& s = board.round->state();
  const auto steps = board.round->game().kingMoveCoords();
  std::uint64_t events = 0;
  for (auto _ : st) {
    auto now = forecastTurn(s);
    events += now.events;
    benchmark::DoNotOptimize(now);
    for (const Coord& c : steps) {
      auto stepped = forecastTurn(s, Command::moveKing(c));
      events += stepped.events;
      benchmark::DoNotOptimize(stepped);
    }
  }
  st.counters["forecasts"] = static_cast<double>(1 + steps.size());
  st.counters["events/set"] =
      static_cast<double>(events) / static_cast<double>(std::max<std::int64_t>(1, st.iterations()));
}
BENCHMARK(BM_ForecastPlanningScreen)->Unit(benchmark::kMillisecond);

// A drag's set: the piece placed on each tile it may go to, which the board
// works out once when the drag starts (each hovered tile then reads it).
void BM_ForecastPlacementSet(benchmark::State& st) {
  BusyBoard board;
  GameProvider& game = board.round->game();
  const auto tiles = game.getPiecePlacementCoords();
  std::vector<Command> placements;
  for (int slot = 0; slot < 5 && placements.empty(); ++slot) {
    for (const Coord& c : tiles) {
      const Command command = Command::placePiece(Command::Bar::shop, slot, c);
      if (game.canIssue(command)) placements.push_back(command);
    }
  }
  if (placements.empty()) {
    st.SkipWithError("no placement on the busy board");
    return;
  }
  for (auto _ : st) {
    for (const Command& command : placements)
      benchmark::DoNotOptimize(forecastTurn(board.round->state(), command));
  }
  st.counters["forecasts"] = static_cast<double>(placements.size());
}
BENCHMARK(BM_ForecastPlacementSet)->Unit(benchmark::kMillisecond);

// The threat view's free tiles: a stand-in on each one an enemy's blow reaches.
void BM_ForecastFreeTiles(benchmark::State& st) {
  BusyBoard board;
  const GameState& s = board.round->state();
  const auto tiles = threatenedFreeTiles(s);
  for (auto _ : st) benchmark::DoNotOptimize(forecastFreeTiles(s, tiles));
  st.counters["forecasts"] = static_cast<double>(tiles.size());
}
BENCHMARK(BM_ForecastFreeTiles)->Unit(benchmark::kMillisecond);

// The coach's hint: the look-ahead player's whole planning phase on a copy.
void BM_LookaheadHint(benchmark::State& st) {
  BusyBoard board;
  std::size_t commands = 0;
  for (auto _ : st) commands = lookaheadHint(board.round->state()).size();
  st.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_LookaheadHint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
