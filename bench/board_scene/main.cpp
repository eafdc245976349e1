// morvane-scene: the real game screen over a round set up from a scenario
// document, driven by a short script of player actions. It takes screenshots
// of game situations and measures frame times, so both can be repeated
// exactly.
//
//   morvane-scene SCENARIO.json [--mobile] [--size WxH] [--steps "STEP; STEP; ..."]
//
// Steps (tiles are board coordinates, items are objectNames of the screen):
//   tap ITEM | tap-tile X,Y          press and release in the item's / tile's centre
//   hover ITEM | hover-tile X,Y      the pointer moves there
//   press ITEM | release             the left button goes down there / up where it is
//   drag-to ITEM | drag-to-tile X,Y  with the button down, moves there in steps
//   begin-turn                       the begin-turn handler of the screen
//   key KEY                          presses and releases a key of the screen
//                                    (L shows the combat log, Tab, Shift+Tab...)
//   wait MS                          lets MS milliseconds of real time pass
//   wait-idle | wait-acting          until the round is idle / a piece acts
//   shot FILE                        saves the window as a PNG
//   timed-turn                       clicks the begin-turn button and waits until
//                                    the turn has played out; prints how long
//   frames SECONDS                   measures frame times for SECONDS while turns
//                                    keep being started, and prints median, p95
//                                    and max in milliseconds
//   quit
// The program quits after the last step.

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app_setup.h"
#include "async/spawn.h"
#include "command_line.h"
#include "enums/colour_palette.h"
#include "frame_gaps.h"
#include "game_headers.h"
#include "ports/platform.h"
#include "ports/qt_scheduler.h"
#include "ports/scheduler.h"
#include "providers/options_provider.h"
#include "root_route.h"
#include "routes/game_route_state.h"
#include "scenario.h"
#include "utils/environment.h"
#include "utils/logger.h"
#include "view_models/board_model.h"
#include "view_models/game_screen_state.h"

using namespace morvane;
using namespace morvane::app;

namespace {

class PhonePlatform final : public Platform {
 public:
  PlatformKind kind() const override { return PlatformKind::Android; }
};

class QuietSink final : public LogSink {
 public:
  void write(const LogRecord&) override {}
};

const char* kSceneQml = R"(
import QtQuick
import QtQuick.Window
import Morvane

Window {
    id: window
    visible: true
    color: "black"
    title: "Morvane scene"
    onWidthChanged: App.mediaQuery.setWindowSize(Qt.size(width, height))
    onHeightChanged: App.mediaQuery.setWindowSize(Qt.size(width, height))
    Component.onCompleted: App.mediaQuery.setWindowSize(Qt.size(width, height))

    Item {
        objectName: "canvas"
        x: App.mediaQuery.viewportOffset.x
        y: App.mediaQuery.viewportOffset.y
        width: App.mediaQuery.renderSize.width
        height: App.mediaQuery.renderSize.height
        scale: App.mediaQuery.viewportScaling
        transformOrigin: Item.TopLeft
        clip: true
        GameScreen {
            anchors.fill: parent
            round: sceneRound
        }
        RootOverlay {
            anchors.fill: parent
        }
    }
}
)";

struct Scene {
  QQuickWindow* window = nullptr;
  GameRouteState* round = nullptr;
  QPoint pointer;

  // Searched along the visual tree: items placed through a `data` alias or a
  // Loader are not always QObject children of what they stand in.
  static QQuickItem* search(QQuickItem* root, const QString& name) {
    if (root->objectName() == name && root->isVisible()) return root;
    for (QQuickItem* child : root->childItems()) {
      if (QQuickItem* found = search(child, name)) return found;
    }
    return nullptr;
  }
  QQuickItem* item(const QString& name) const {
    auto* found = search(window->contentItem(), name);
    if (!found) throw std::runtime_error("no item called " + name.toStdString());
    return found;
  }
  QPoint centreOf(QQuickItem* item) const {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  }
  QPoint tileCentre(const QString& text) const {
    const auto parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) throw std::runtime_error("a tile is X,Y: " + text.toStdString());
    const int x = parts[0].toInt(), y = parts[1].toInt();
    BoardModel* board = round->board();
    const double col = x - board->centerX() + board->coordExtent() + 0.5;
    const double row = y - board->centerY() + board->coordExtent() + 0.5;
    auto* canvas = item(QStringLiteral("boardCanvas"));
    return canvas->mapToScene(QPointF(col * BoardModel::kTileSize, row * BoardModel::kTileSize))
        .toPoint();
  }
  void moveTo(QPoint target, int steps) {
    const QPoint from = pointer;
    for (int i = 1; i <= steps; ++i) {
      pointer = from + (target - from) * i / steps;
      QTest::mouseMove(window, pointer, 10);
    }
  }
};

// Waits run the event loop as the game's own does, asleep until something is
// due, so the scene's timers and frames keep the game's pace: a busy loop
// would delay them.
bool waitFor(const std::function<bool()>& done, int ms) {
  if (done()) return true;
  QEventLoop loop;
  QTimer poll;
  poll.setTimerType(Qt::PreciseTimer);
  QElapsedTimer timer;
  timer.start();
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done() || timer.elapsed() > ms) loop.quit();
  });
  poll.start(2);
  loop.exec();
  return done();
}

void waitMs(int ms) {
  QElapsedTimer timer;
  timer.start();
  waitFor([&] { return timer.elapsed() >= ms; }, ms + 1000);
}

// Frame times while turns keep playing: the gaps between swapped frames.
void measureFrames(Scene& scene, double seconds) {
  std::printf("renderer: %s\n", bench::rendererName(scene.window));
  bench::FrameGaps gaps(scene.window);
  // Something must change every frame for the gaps to be frame times: the
  // pulses do, and a turn is started whenever the round is idle.
  while (gaps.elapsedMs() < seconds * 1000) {
    if (scene.round->screen()->canBeginTurn()) scene.round->screen()->beginTurn();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  gaps.print();
}

void runStep(Scene& scene, const QString& step) {
  const QString verb = step.section(QLatin1Char(' '), 0, 0);
  const QString arg = step.section(QLatin1Char(' '), 1).trimmed();
  if (verb == QLatin1String("tap") || verb == QLatin1String("tap-tile")) {
    scene.pointer =
        verb == QLatin1String("tap") ? scene.centreOf(scene.item(arg)) : scene.tileCentre(arg);
    QTest::mouseClick(scene.window, Qt::LeftButton, {}, scene.pointer);
  } else if (verb == QLatin1String("hover") || verb == QLatin1String("hover-tile")) {
    scene.moveTo(
        verb == QLatin1String("hover") ? scene.centreOf(scene.item(arg)) : scene.tileCentre(arg),
        4);
  } else if (verb == QLatin1String("press")) {
    scene.pointer = scene.centreOf(scene.item(arg));
    QTest::mouseMove(scene.window, scene.pointer);
    QTest::mousePress(scene.window, Qt::LeftButton, {}, scene.pointer);
  } else if (verb == QLatin1String("release")) {
    QTest::mouseRelease(scene.window, Qt::LeftButton, {}, scene.pointer);
  } else if (verb == QLatin1String("drag-to") || verb == QLatin1String("drag-to-tile")) {
    scene.moveTo(
        verb == QLatin1String("drag-to") ? scene.centreOf(scene.item(arg)) : scene.tileCentre(arg),
        12);
  } else if (verb == QLatin1String("begin-turn")) {
    scene.round->screen()->beginTurn();
  } else if (verb == QLatin1String("key")) {
    const QKeySequence sequence(arg);
    if (sequence.isEmpty() || sequence.count() != 1)
      throw std::runtime_error("not one key: " + arg.toStdString());
    // The screen's keys are window shortcuts: they reach only the window that
    // has the keyboard.
    if (QGuiApplication::focusWindow() != scene.window)
      throw std::runtime_error("the window has no keyboard focus for " + arg.toStdString());
    QTest::keyClick(scene.window, sequence[0].key(), sequence[0].keyboardModifiers());
  } else if (verb == QLatin1String("wait")) {
    waitMs(arg.toInt());
  } else if (verb == QLatin1String("wait-idle")) {
    if (!waitFor([&] { return scene.round->metaState() == QLatin1String("idle"); }, 120000))
      throw std::runtime_error("the round never went idle");
  } else if (verb == QLatin1String("timed-turn")) {
    if (scene.round->metaState() != QLatin1String("idle"))
      throw std::runtime_error("a turn can only be timed from an idle round");
    scene.pointer = scene.centreOf(scene.item(QStringLiteral("beginTurnButton")));
    const auto turn = scene.round->game().gameState().turnIndex;
    QElapsedTimer clock;
    clock.start();
    const bench::FrameGaps frames(scene.window);
    QTest::mouseClick(scene.window, Qt::LeftButton, {}, scene.pointer);
    // A short skipped turn may be over before the first look.
    if (!waitFor(
            [&] {
              return scene.round->metaState() != QLatin1String("idle") ||
                     scene.round->game().gameState().turnIndex != turn;
            },
            5000))
      throw std::runtime_error("the turn did not begin");
    // Until nothing of the turn runs any more: a turn that loses the round
    // plays on to its end after the king has fallen.
    if (!waitFor(
            [&] {
              return scene.round->metaState() != QLatin1String("running") &&
                     scene.round->game().runningCount() == 0;
            },
            600000))
      throw std::runtime_error("the turn never ended");
    std::printf("turn: %lld ms, %zu frames\n", static_cast<long long>(clock.elapsed()),
                frames.frames());
    std::fflush(stdout);
  } else if (verb == QLatin1String("wait-acting")) {
    if (!waitFor([&] { return scene.round->game().gameState().actingPiece != nullptr; }, 60000))
      throw std::runtime_error("no piece acted");
  } else if (verb == QLatin1String("shot")) {
    if (!scene.window->grabWindow().save(arg))
      throw std::runtime_error("could not write " + arg.toStdString());
    std::printf("scene: %s\n", qPrintable(arg));
  } else if (verb == QLatin1String("frames")) {
    measureFrames(scene, arg.toDouble());
  } else if (verb == QLatin1String("quit")) {
    return;
  } else {
    throw std::runtime_error("unknown step: " + step.toStdString());
  }
}

void defineOptions(QCommandLineParser& parser, bool listQtOptions) {
  parser.setApplicationDescription("The game screen over a scenario, driven by steps.");
  parser.addHelpOption();
  parser.addPositionalArgument("scenario", "The scenario document (JSON).");
  parser.addOption({"mobile", "Use the touch layout of phones and tablets."});
  parser.addOption({"size", "The window size in pixels.", "WxH", "1920x1080"});
  parser.addOption({"steps", "Player actions, separated by semicolons.", "steps"});
  parser.addOption({"colours",
                    "The palette: standard, colourBlindSafe or highContrast (the options' names).",
                    "palette", "standard"});
  parser.addOption({"verbose", "Print the game's log."});
  addGuiOptions(parser, listQtOptions);
}

// Answered before the GUI exists, which without a display would abort even
// for --help. Returns the exit code when the program should stop here.
std::optional<int> readCommandLine(const QStringList& arguments, QCommandLineParser& parser) {
  auto refuse = [](const QString& problem) {
    std::fprintf(stderr, "morvane-scene: %s\nTry 'morvane-scene --help'.\n", qPrintable(problem));
    return 2;
  };
  defineOptions(parser, false);
  if (!parser.parse(arguments)) return refuse(parser.errorText());
  const bool helpAll = parser.isSet("help-all");
  if (parser.isSet("help") || helpAll) {
    QCommandLineParser listing;
    defineOptions(listing, helpAll);
    std::fputs(qPrintable(listing.helpText()), stdout);
    return 0;
  }
  if (auto problem = guiOptionProblem(arguments, parser)) return refuse(*problem);
  if (!colourPaletteFromName(parser.value("colours").toStdString()))
    return refuse(QStringLiteral("no palette is called %1").arg(parser.value("colours")));
  if (parser.positionalArguments().size() != 1) {
    return refuse(QStringLiteral("takes one scenario document, not %1")
                      .arg(parser.positionalArguments().size()));
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  prepareProcess();
  QCommandLineParser parser;
  {
    // On a copy: the reading application may take arguments out of its list.
    std::vector<char*> copy(argv, argv + argc);
    int copyCount = argc;
    QCoreApplication reader(copyCount, copy.data());
    if (auto code = readCommandLine(argumentList(argc, argv), parser)) return *code;
  }

  QFile file(parser.positionalArguments().first());
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "morvane-scene: cannot read %s\n", qPrintable(file.fileName()));
    return 2;
  }
  const auto document = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
  if (document.is_discarded()) {
    std::fprintf(stderr, "morvane-scene: %s is not JSON\n", qPrintable(file.fileName()));
    return 2;
  }
  QGuiApplication app(argc, argv);

  setUpApplication(QStringLiteral(MORVANE_SCENE_FONT_DIR));
  QuietSink quiet;
  if (!parser.isSet("verbose")) Logger::setSink(&quiet);
  QtScheduler scheduler;
  setCurrentScheduler(&scheduler);
  PhonePlatform phone;
  if (parser.isSet("mobile")) Environment::setPlatform(&phone);

  int status = 0;
  {
    auto root = std::make_unique<RootRoute>(nullptr);
    const auto palette = *colourPaletteFromName(parser.value("colours").toStdString());
    if (palette != ColourPalette::standard) {
      spawn(root->optionsStore().updateOptions(
          root->optionsStore().options().copyWith({.colours = palette})));
    }
    auto round = std::make_unique<GameRouteState>();
    // The round as the scenario describes it, ready before the screen shows.
    bool ready = false;
    std::string error;
    auto setUp = [](GameRouteState* r, nlohmann::json doc, bool& done,
                    std::string& failure) -> Task<void> {
      try {
        co_await r->game().initialize(sim::scenarioSeed(doc));
        // The final turn's replays are a scene's own: a scenario plays its
        // commands from a schedule it never outlasts.
        const auto state = doc.find("state");
        if (state != doc.end() && state->is_object() && state->contains("finalTurnsEnded")) {
          r->game().gameState().finalTurnsEnded = (*state)["finalTurnsEnded"].get<int>();
        }
        sim::applyScenarioState(r->game(), doc);
      } catch (const std::exception& e) {
        failure = e.what();
      }
      done = true;
    };
    spawn(setUp(round.get(), document, ready, error));
    waitFor([&] { return ready && round->metaState() == QLatin1String("idle"); }, 10000);
    if (!error.empty()) {
      std::fprintf(stderr, "morvane-scene: %s\n", error.c_str());
      return 2;
    }

    QQmlApplicationEngine engine;
    setUpEngine(engine);
    engine.rootContext()->setContextProperty(QStringLiteral("sceneRound"), round.get());
    engine.loadData(kSceneQml);
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;
    const auto size = parser.value("size").split(QLatin1Char('x'));
    if (size.size() == 2) window->resize(size[0].toInt(), size[1].toInt());
    window->show();
    window->requestActivate();
    if (!QTest::qWaitForWindowExposed(window)) return 1;
    // Without a window manager the keyboard may take a moment to follow; the
    // key step says so when it never does.
    (void)QTest::qWaitForWindowActive(window, 2000);
    waitMs(600);  // the entries settle

    // The pointer starts at the right edge, where nothing reacts to it.
    Scene scene{window, round.get(), QPoint(window->width() - 2, window->height() / 2)};
    QTest::mouseMove(window, scene.pointer);
    try {
      for (const QString& step :
           parser.value("steps").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        runStep(scene, step.trimmed());
      }
    } catch (const std::exception& e) {
      std::fprintf(stderr, "morvane-scene: %s\n", e.what());
      status = 1;
    }
    qDeleteAll(engine.rootObjects());
    round.reset();
    root.reset();
  }
  setCurrentScheduler(nullptr);
  destroySpawnedTasks();
  Logger::setSink(nullptr);
  Environment::setPlatform(nullptr);
  return status;
}
