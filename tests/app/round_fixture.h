#pragma once

// A real round on the virtual clock under the application root, for the game
// screen's tests without QML. The known round's first shop offers a Scout in
// slot 1.

#include <QtTest>
#include <memory>

#include "async/spawn.h"
#include "data/pieces/king_and_boss.h"
#include "game_headers.h"
#include "models/piece_search.h"
#include "ports/scheduler.h"
#include "ports/virtual_scheduler.h"
#include "root_route.h"
#include "routes/game_route_state.h"
#include "services/game_event_handler_service.h"
#include "utils/logger.h"

namespace morvane::app {

class RoundFixture {
 protected:
  class QuietSink final : public LogSink {
   public:
    void write(const LogRecord&) override {}
  };

  VirtualScheduler scheduler_;
  QuietSink quiet_;
  std::unique_ptr<RootRoute> root_;
  std::unique_ptr<GameRouteState> round_;

  GameProvider& game() { return round_->game(); }
  GameState& state() { return round_->game().gameState(); }
  GameScreenState& screen() { return *round_->screen(); }
  BoardPiecePtr king() { return firstKing(state().board.pieces); }

  // A piece standing on `c` as if it had always been there.
  template <class Kind>
  BoardPiecePtr put(Coord c) {
    auto p = std::make_shared<BoardPiece>(std::make_shared<Kind>(), c);
    state().board.addPiece(p);
    GameEventHandlerService::addToTurnOrder(state(), p);
    notifyChanged();
    return p;
  }

  // After the state was changed by hand: the controller notifies, as after
  // any handled event, and the views read the round again.
  void notifyChanged() {
    game().updatePieceMoves();
    scheduler_.run();
  }

  void setUpRoot() {
    Logger::setSink(&quiet_);
    setCurrentScheduler(&scheduler_);
    root_ = std::make_unique<RootRoute>(nullptr);
  }
  void startKnownRound() {
    round_ = std::make_unique<GameRouteState>();
    round_->setSeed(38);
    round_->start();
    scheduler_.run();
    QCOMPARE(round_->metaState(), QStringLiteral("idle"));
  }
  void tearDownRoot() {
    root_.reset();
    setCurrentScheduler(nullptr);
    destroySpawnedTasks();
    Logger::setSink(nullptr);
  }
};

}  // namespace morvane::app
