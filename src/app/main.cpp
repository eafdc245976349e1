#include <QCommandLineParser>
#include <QDateTime>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <cstdio>
#include <memory>
#include <optional>

#include "app_fonts.h"
#include "app_setup.h"
#include "async/spawn.h"
#include "ports/local_file_system.h"
#include "ports/qt_audio_player.h"
#include "ports/qt_log_sink.h"
#include "ports/qt_scheduler.h"
#include "ports/qt_window_manager.h"
#include "ports/scheduler.h"
#include "root_route.h"
#include "services/audio_service.h"
#include "services/player_save_service.h"
#include "utils/environment.h"
#include "utils/logger.h"

namespace {

// Torn down in this order: the window and its views, the window manager, the
// stores the views followed, and the QML engine last, because objects the
// engine has seen must not outlive it.
struct Shell {
  QQmlApplicationEngine engine;
  std::unique_ptr<morvane::app::RootRoute> root;
  std::unique_ptr<morvane::app::QtWindowManager> windowManager;
  // --windowed / --fullscreen, for this run only.
  std::optional<bool> fullScreen;

  ~Shell() {
    qDeleteAll(engine.rootObjects());
    windowManager.reset();
    root.reset();
  }
};

// The sound's players are made only once the first frame is on screen: making
// all 22 costs this thread some 400 ms, which the window would otherwise wait
// for. Until each is ready its effect is dropped; the music starts as soon as
// its player is.
// A failure in the sound set-up still leaves a playable, silent game.
morvane::Task<void> startSound() {
  try {
    co_await morvane::AudioService::instance().initialize();
  } catch (...) {
    morvane::Logger::log("Audio failed to start; going on without sound", "Game");
  }
}

// The root and its first page, then the window; the start-up sequence (the
// menu route's) and the sound both begin after the first frame.
void showWindow(Shell* shell) {
  shell->root = std::make_unique<morvane::app::RootRoute>(nullptr);
  shell->engine.load(morvane::app::mainWindowUrl());
  const auto roots = shell->engine.rootObjects();
  auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
  if (!window) return;

  QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [] {
        morvane::Logger::log(
            "First frame at " + std::to_string(QDateTime::currentMSecsSinceEpoch()), "Game");
        morvane::spawn(startSound(), "Game");
      },
      Qt::SingleShotConnection);
  if (morvane::Environment::isDesktop()) {
    shell->windowManager = std::make_unique<morvane::app::QtWindowManager>(window);
    shell->windowManager->overrideFullScreen(shell->fullScreen);
    shell->root->setWindowManager(shell->windowManager.get());
    morvane::spawn(shell->windowManager->setAspectRatio(2.0), "Game");
    window->setOpacity(1.0);
  }
  // Phones would go immersive and portrait here; desktops have neither.
  window->show();
}

}  // namespace

// The command line: --help, --version, and the window mode for this run.
// Returns the process's exit code when the program should stop here.
// `beforeGui`: only --help and --version are answered (they need no display);
// anything the parser does not know waits for the second reading, after the
// GUI application has taken its own options (-platform and the like) out.
std::optional<int> readCommandLine(const QStringList& arguments, bool beforeGui,
                                   std::optional<bool>& fullScreen) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Morvane: a turn-based strategy game on a chess-themed board."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption windowed(QStringLiteral("windowed"),
                                    QStringLiteral("Play in a window this time."));
  const QCommandLineOption full(QStringLiteral("fullscreen"),
                                QStringLiteral("Play full screen this time."));
  parser.addOption(windowed);
  parser.addOption(full);
  const bool parsed = parser.parse(arguments);
  if (parser.isSet(help)) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("morvane %s\n", MORVANE_VERSION);
    return 0;
  }
  if (beforeGui) return std::nullopt;
  if (!parsed) {
    std::fprintf(stderr, "morvane: %s\nTry 'morvane --help'.\n", qPrintable(parser.errorText()));
    return 2;
  }
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "morvane: unexpected argument '%s'\nTry 'morvane --help'.\n",
                 qPrintable(parser.positionalArguments().first()));
    return 2;
  }
  if (parser.isSet(windowed) && parser.isSet(full)) {
    std::fprintf(stderr, "morvane: --windowed and --fullscreen exclude each other\n");
    return 2;
  }
  if (parser.isSet(windowed)) fullScreen = false;
  if (parser.isSet(full)) fullScreen = true;
  return std::nullopt;
}

int main(int argc, char* argv[]) {
  morvane::app::prepareProcess();
  morvane::app::preferGStreamerAudio();
  std::optional<bool> fullScreen;
  if (argc > 1) {
    // Read before the GUI exists, so --help and --version work without a
    // display; the reading application is gone before the game's is made.
    QCoreApplication reader(argc, argv);
    if (auto code = readCommandLine(QCoreApplication::arguments(), true, fullScreen)) return *code;
  }
  QGuiApplication app(argc, argv);
  if (auto code = readCommandLine(QCoreApplication::arguments(), false, fullScreen)) return *code;
  morvane::app::setUpApplication(morvane::app::bundledFontDir());

  morvane::app::QtLogSink logSink;
  morvane::Logger::setSink(&logSink);
  morvane::app::QtScheduler scheduler;
  morvane::setCurrentScheduler(&scheduler);
  morvane::AudioService::setPlayerFactory(std::make_shared<morvane::app::QtAudioPlayerFactory>());
  morvane::PlayerSaveService::setFileSystem(std::make_shared<morvane::LocalFileSystem>(
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()));

  auto shell = std::make_unique<Shell>();
  shell->fullScreen = fullScreen;
  morvane::app::setUpEngine(shell->engine);
  QObject::connect(
      &shell->engine, &QQmlApplicationEngine::objectCreationFailed, &app,
      [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
  showWindow(shell.get());
  const int code = app.exec();

  // Views first, then the stores they follow, then the sound; the audio
  // service itself is never destroyed.
  shell.reset();
  morvane::spawn(morvane::AudioService::instance().dispose(), "Game");
  morvane::setCurrentScheduler(nullptr);
  morvane::destroySpawnedTasks();
  morvane::Logger::setSink(nullptr);
  return code;
}
