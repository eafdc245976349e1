// morvane-round-views: what one king step and one busy turn cost the round's
// views. The real game screen is made over a known round on the virtual clock
// (never shown, so no frame is drawn); the two measured moments are functions
// of their own, so callgrind can count their instructions alone:
//
//   valgrind --tool=callgrind --collect-atstart=no
//     --toggle-collect=measureKingStep --toggle-collect=measureBusyTurn
//     morvane-round-views
//
// It prints how many times the models worked their rows out again.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "app_setup.h"
#include "async/spawn.h"
#include "game_headers.h"
#include "ports/scheduler.h"
#include "ports/virtual_scheduler.h"
#include "root_route.h"
#include "routes/game_route_state.h"
#include "utils/logger.h"
#include "view_models/board_model.h"
#include "view_models/game_screen_state.h"
#include "view_models/keyed_list_model.h"

using namespace morvane;
using namespace morvane::app;

namespace {

class QuietSink final : public LogSink {
 public:
  void write(const LogRecord&) override {}
};

const char* kScreenQml = R"(
import QtQuick
import Morvane

Item {
    width: 1280
    height: 640
    GameScreen {
        anchors.fill: parent
        round: measuredRound
    }
}
)";

// Whatever the shop offers goes on the free tile nearest the king, then a
// turn plays: a few turns of this fill the board with acting pieces.
void buyAndPlace(GameProvider& game, VirtualScheduler& clock) {
  for (bool placed = true; placed;) {
    placed = false;
    std::vector<Coord> tiles = game.getPiecePlacementCoords();
    const Coord king = game.gameState().board.center;
    std::stable_sort(tiles.begin(), tiles.end(), [&](Coord a, Coord b) {
      return std::max(std::abs(a.x - king.x), std::abs(a.y - king.y)) <
             std::max(std::abs(b.x - king.x), std::abs(b.y - king.y));
    });
    for (int slot = 0; slot < 5 && !placed; ++slot) {
      for (const Coord& c : tiles) {
        const Command place = Command::placePiece(Command::Bar::shop, slot, c);
        if (!game.canIssue(place)) continue;
        spawn(game.issue(place));
        clock.run();
        placed = true;
        break;
      }
    }
  }
}

struct Counts {
  std::uint64_t rebuilds = 0;
  std::uint64_t rows = 0;
};

Counts counts() { return {KeyedListModel::rebuildCount(), KeyedListModel::rowCountBuilt()}; }

void print(const char* what, Counts before, Counts after) {
  std::printf("%s: %llu model rebuilds, %llu rows worked out\n", what,
              static_cast<unsigned long long>(after.rebuilds - before.rebuilds),
              static_cast<unsigned long long>(after.rows - before.rows));
}

}  // namespace

extern "C" {
[[gnu::noinline]] void measureKingStep(GameRouteState* round, VirtualScheduler* clock, Coord to) {
  round->board()->pressCoord(static_cast<int>(to.x), static_cast<int>(to.y));
  clock->run();
}

[[gnu::noinline]] void measureBusyTurn(GameRouteState* round, VirtualScheduler* clock) {
  round->screen()->beginTurn();
  clock->run();
}
}

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  setUpApplication(QStringLiteral(MORVANE_SCENE_FONT_DIR));
  QuietSink quiet;
  Logger::setSink(&quiet);
  VirtualScheduler clock;
  setCurrentScheduler(&clock);
  int status = 0;
  {
    auto root = std::make_unique<RootRoute>(nullptr);
    auto round = std::make_unique<GameRouteState>();
    round->setSeed(38);
    round->start();
    clock.run();

    QQmlApplicationEngine engine;
    setUpEngine(engine);
    engine.rootContext()->setContextProperty(QStringLiteral("measuredRound"), round.get());
    QQmlComponent component(&engine);
    component.setData(kScreenQml, QUrl());
    std::unique_ptr<QObject> screen(component.create());
    if (!screen) {
      std::fprintf(stderr, "morvane-round-views: %s\n", qPrintable(component.errorString()));
      return 1;
    }

    GameProvider& game = round->game();
    const Coord home = game.gameState().board.center;
    const Coord step = game.kingMoveCoords().at(0);
    Counts before = counts();
    measureKingStep(round.get(), &clock, step);
    print("one king step", before, counts());
    // Back to the centre, picked no more, for the turns.
    round->board()->pressCoord(static_cast<int>(home.x), static_cast<int>(home.y));
    clock.run();
    round->screen()->selectCoord(std::nullopt);

    // Two turns of buying and placing, then the third (a wave reaches the
    // board) is measured.
    for (int turn = 0; turn < 2 && !round->finished(); ++turn) {
      buyAndPlace(game, clock);
      round->screen()->beginTurn();
      clock.run();
    }
    buyAndPlace(game, clock);
    const auto pieces = game.gameState().board.pieces.size();
    const int turn = round->turnNumber();
    before = counts();
    measureBusyTurn(round.get(), &clock);
    print("one busy turn", before, counts());
    std::printf("(turn %d, %zu pieces on the board before it)\n", turn, pieces);
    screen.reset();
    round.reset();
    root.reset();
  }
  setCurrentScheduler(nullptr);
  destroySpawnedTasks();
  Logger::setSink(nullptr);
  return status;
}
