#include <QCommandLineParser>
#include <QDateTime>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app_fonts.h"
#include "app_setup.h"
#include "async/spawn.h"
#include "command_line.h"
#include "ports/local_file_system.h"
#include "ports/qt_audio_player.h"
#include "ports/qt_log_sink.h"
#include "ports/qt_scheduler.h"
#include "ports/qt_window_manager.h"
#include "ports/scheduler.h"
#include "root_route.h"
#include "services/audio_service.h"
#include "services/kept_round_service.h"
#include "services/player_save_service.h"
#include "single_instance.h"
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
    morvane::spawn(shell->windowManager->keepPlacement(morvane::PlayerSaveService::instance()));
    shell->root->setWindowManager(shell->windowManager.get());
    morvane::spawn(shell->windowManager->setAspectRatio(2.0), "Game");
    window->setOpacity(1.0);
  }
  // Phones would go immersive and portrait here; desktops have neither.
  window->show();
}

}  // namespace

// The game's options, then Qt's, which --help-all lists as well.
void defineOptions(QCommandLineParser& parser, bool listQtOptions) {
  parser.setApplicationDescription(
      QStringLiteral("Morvane: a turn-based strategy game on a chess-themed board."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({QStringLiteral("windowed"), QStringLiteral("Play in a window this time.")});
  parser.addOption({QStringLiteral("fullscreen"), QStringLiteral("Play full screen this time.")});
  parser.addOption(
      {QStringLiteral("replay"),
       QStringLiteral("Watch the recorded round in <file> (a replay or a kept round)."),
       QStringLiteral("file")});
  morvane::app::addGuiOptions(parser, listQtOptions);
}

// The command line: --help, --help-all, --version, and the window mode for
// this run. Returns the process's exit code when the program should stop here.
// It is read whole before the GUI application exists, which has no display to
// open for a --help and would abort on a platform that is not there.
std::optional<int> readCommandLine(const QStringList& arguments, std::optional<bool>& fullScreen,
                                   std::optional<std::filesystem::path>& replay) {
  auto refuse = [](const QString& problem) {
    std::fprintf(stderr, "morvane: %s\nTry 'morvane --help'.\n", qPrintable(problem));
    return 2;
  };
  QCommandLineParser parser;
  defineOptions(parser, false);
  if (!parser.parse(arguments)) return refuse(parser.errorText());
  const bool helpAll = parser.isSet(QStringLiteral("help-all"));
  if (parser.isSet(QStringLiteral("help")) || helpAll) {
    QCommandLineParser listing;
    defineOptions(listing, helpAll);
    std::fputs(qPrintable(listing.helpText()), stdout);
    return 0;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("morvane %s\n", MORVANE_VERSION);
    return 0;
  }
  if (auto problem = morvane::app::guiOptionProblem(arguments, parser)) return refuse(*problem);
  if (!parser.positionalArguments().isEmpty()) {
    return refuse(
        QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
  }
  const bool windowed = parser.isSet(QStringLiteral("windowed"));
  const bool full = parser.isSet(QStringLiteral("fullscreen"));
  if (windowed && full)
    return refuse(QStringLiteral("--windowed and --fullscreen exclude each other"));
  if (windowed) fullScreen = false;
  if (full) fullScreen = true;
  if (parser.isSet(QStringLiteral("replay"))) {
    // Read now, so a file that cannot be played is refused here, in words,
    // rather than after the window opens.
    const std::filesystem::path file = parser.value(QStringLiteral("replay")).toStdString();
    try {
      morvane::LocalFileSystem files(file.parent_path());
      morvane::KeptRoundService::readReplay(files, file);
    } catch (const std::exception& e) {
      return refuse(QString::fromStdString(e.what()));
    }
    replay = file;
  }
  return std::nullopt;
}

int main(int argc, char* argv[]) {
  morvane::app::prepareProcess();
  morvane::app::preferGStreamerAudio();
  std::optional<bool> fullScreen;
  std::optional<std::filesystem::path> replay;
  if (argc > 1) {
    // The reading application (for the help's program name and Qt's plugin
    // folders) works on a copy: it may take arguments out of the list it is
    // given, and the game's application must see them all.
    std::vector<char*> copy(argv, argv + argc);
    int copyCount = argc;
    QCoreApplication reader(copyCount, copy.data());
    if (auto code = readCommandLine(morvane::app::argumentList(argc, argv), fullScreen, replay))
      return *code;
  }
  QGuiApplication app(argc, argv);
  const auto renderer = morvane::app::setUpApplication(morvane::app::bundledFontDir());

  morvane::app::QtLogSink logSink;
  morvane::Logger::setSink(&logSink);
  morvane::Logger::log("Renderer: " + renderer.reason.toStdString(), "Game");
  morvane::app::QtScheduler scheduler;
  morvane::setCurrentScheduler(&scheduler);
  morvane::AudioService::setPlayerFactory(std::make_shared<morvane::app::QtAudioPlayerFactory>());
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  morvane::PlayerSaveService::setFileSystem(
      std::make_shared<morvane::LocalFileSystem>(dataFolder.toStdString()));
  // The profile is "saves/save" in the data folder; its lock sits beside it.
  morvane::app::SingleInstance instance(dataFolder + QStringLiteral("/saves"));
  if (!instance.acquire()) {
    std::fprintf(stderr, "morvane: %s\n", qPrintable(instance.refusal()));
    morvane::Logger::log(instance.refusal().toStdString(), "Game");
    morvane::setCurrentScheduler(nullptr);
    morvane::Logger::setSink(nullptr);
    return 3;
  }
  morvane::app::quitOnTerminationSignals();

  auto shell = std::make_unique<Shell>();
  shell->fullScreen = fullScreen;
  morvane::app::setUpEngine(shell->engine);
  QObject::connect(
      &shell->engine, &QQmlApplicationEngine::objectCreationFailed, &app,
      [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
  showWindow(shell.get());
  instance.listen([shell = shell.get()] {
    const auto roots = shell->engine.rootObjects();
    if (auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first())) {
      // Out of the task bar, full screen or not as it was.
      window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
      window->raise();
      window->requestActivate();
    }
  });
  if (replay && shell->root) shell->root->rounds()->watchFile(*replay);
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
