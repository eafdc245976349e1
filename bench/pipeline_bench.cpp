// Dispatching and handling trees of events under the virtual clock.
#include <benchmark/benchmark.h>

#include "async/spawn.h"
#include "data/pieces/player_pieces/player_king_piece_data.h"
#include "data/round_start.h"
#include "models/events.h"
#include "models/piece.h"
#include "ports/virtual_scheduler.h"
#include "providers/event_pipeline.h"
#include "utils/logger.h"

namespace morvane {
namespace {

// A resolver that grows every BeginTurnEvent into a tree: `fanout` post-events
// per level, `depth` levels deep (the leaves are VoidEvents).
class TreeResolver final : public EventResolver<GameState> {
 public:
  // Children per node, not a total: with 4, one BeginTurnEvent gets 4 TurnEvents and each of those
  // gets 4 VoidEvents.
  int fanout = 4;
  EventPtr resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& e,
                                 GameState&) const override {
    for (int i = 0; i < fanout; ++i) e->addPostEvent(makeEvent<TurnEvent>());
    return e;
  }
  EventPtr resolveTurnEvent(const std::shared_ptr<TurnEvent>& e, GameState&) const override {
    // Growth ends here, as this resolver adds nothing to a VoidEvent.
    for (int i = 0; i < fanout; ++i) e->addPostEvent(makeEvent<VoidEvent>());
    return e;
  }
};

class CountingHandler final : public EventHandler<GameState> {
 public:
  // Counts leaves alone, 16 per dispatched tree at a fanout of 4; the reported rate does not read
  // it.
  std::int64_t handled = 0;
  void handleVoidEvent(const VoidEvent&, GameState&) override { ++handled; }
};

class BenchHost final : public EventPipeline::Host {
 public:
  GameState state = newGameState();
  GameState& gameState() override { return state; }
  void setRunning(bool) override {}
  void notifyObservers() override {}
  void recordRoundEvent(const EventPtr&) override {}
  Task<void> handleOwnEvent(const EventPtr&) override { return {}; }
};

// Board pieces make the resolver chain as long as in a busy round.
void addPieces(GameState& state, int n) {
  // Starting at 1 leaves (-3,-3) free. Rows are 7 wide, so i = 6 lands on (3,-3), i = 7 on (-3,-2)
  // and i = 20 on (3,-1); no two pieces share a tile.
  for (int i = 1; i <= n; ++i) {
    state.board.addPiece(std::make_shared<BoardPiece>(std::make_shared<PlayerKingPieceData>(),
                                                      Coord{i % 7 - 3, i / 7 - 3}));
  }
}

void BM_DispatchEventTree(benchmark::State& st) {
  NullLogSink quiet;
  // The logger is handed the address of a local, so the reset at the end must come before `quiet`
  // goes out of scope.
  Logger::setSink(&quiet);
  VirtualScheduler scheduler;
  ScopedScheduler scope(scheduler);
  BenchHost host;
  addPieces(host.state, static_cast<int>(st.range(0)));
  TreeResolver resolver;
  CountingHandler handler;
  EventPipeline pipeline(host, resolver, handler, scheduler);
  std::int64_t events = 0;
  for (auto _ : st) {
    auto run = [](EventPipeline& p) -> Task<void> {
      co_await p.dispatch(makeEvent<BeginTurnEvent>());
    };
    spawn(run(pipeline));
    scheduler.run();
    // Worked out from the tree's shape, 1 + 4 + 16 = 21 per iteration, so a change to what
    // TreeResolver adds must be matched here.
    events += 1 + resolver.fanout + resolver.fanout * resolver.fanout;
  }
  st.counters["handledEvents/s"] =
      benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
  st.counters["boardPieces"] = static_cast<double>(host.state.board.pieces.size());
  Logger::setSink(nullptr);
}
// Each argument arrives as st.range(0), the number of kings added, so the two runs differ only in
// board pieces.
BENCHMARK(BM_DispatchEventTree)->Arg(0)->Arg(20);

}  // namespace
}  // namespace morvane
