#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/pieces/king_and_boss.h"
#include "models/piece_search.h"
#include "ports/virtual_scheduler.h"
#include "providers/achievements_provider.h"
#include "providers/game_meta_provider.h"
#include "providers/game_provider.h"
#include "providers/statistics_provider.h"
#include "services/game_event_handler_service.h"
#include "test_support.h"

namespace morvane::testing {

// A whole round controller on the virtual clock with real keepers, and helpers
// to arrange the board the way a test needs it.
struct RoundFixture {
  VirtualScheduler scheduler;
  ScopedScheduler scope{scheduler};
  NullLogSink quiet;
  StatisticsProvider statistics;
  AchievementsProvider achievements;
  GameMetaProvider meta;
  GameProvider game;
  GameState& s = game.gameState();
  std::vector<std::string> handled;  // text forms, in handling order
  Subscription sub;

  LogSink* previousSink = &Logger::sink();

  // Without a seed the round draws an unpredictable one, as in play.
  explicit RoundFixture(std::optional<std::int64_t> seed = 1) {
    Logger::setSink(&quiet);
    meta.update(&achievements, &statistics);
    game.update(&meta, &achievements, &statistics);
    runTask(scheduler, game.initialize(seed));
    scheduler.run();
    sub = game.gameEventStream().listen(
        [this](const EventPtr& e) { handled.push_back(e->toString()); });
  }
  ~RoundFixture() {
    sub.cancel();
    Logger::setSink(previousSink);
  }

  BoardPiecePtr king() const { return firstKing(s.board.pieces); }

  // Puts a new piece of `kind` on `c` as if it had always been there: on the
  // board, in the turn order (player pieces ahead), with fresh moves.
  template <class Kind>
  BoardPiecePtr put(Coord c) {
    auto p = std::make_shared<BoardPiece>(std::make_shared<Kind>(), c);
    s.board.addPiece(p);
    GameEventHandlerService::addToTurnOrder(s, p);
    game.recomputePieceMoves();
    return p;
  }

  // Runs a dispatch to its end, and everything it started.
  EventPtr dispatch(EventPtr e) {
    auto r = runTask(scheduler, game.dispatch(std::move(e)));
    scheduler.run();
    return r;
  }
  template <class E, class... A>
  EventPtr dispatch(A&&... args) {
    return dispatch(makeEvent<E>(std::forward<A>(args)...));
  }
  // Dispatches `event` as an attachment of an empty event, the way rules meet
  // most events: a top-level dispatch handles the event it was given even when a
  // resolver replaced it, while an attached one is handled as resolved.
  template <class E, class... A>
  void apply(A&&... args) {
    auto carrier = makeEvent<VoidEvent>();
    carrier->addPostEvent(makeEvent<E>(std::forward<A>(args)...));
    dispatch(carrier);
  }
  void run(Task<void> command) {
    runTask(scheduler, std::move(command));
    scheduler.run();
  }
  void beginTurn() { run(game.beginTurn()); }

  // Handled events whose text starts with `prefix`, in order.
  std::vector<std::string> handledMatching(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& h : handled) {
      if (h.rfind(prefix, 0) == 0) out.push_back(h);
    }
    return out;
  }
};

}  // namespace morvane::testing
