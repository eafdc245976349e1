#include <QDateTime>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <memory>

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

  ~Shell() {
    qDeleteAll(engine.rootObjects());
    windowManager.reset();
    root.reset();
  }
};

// Sound first, as the players need a moment to load their assets; the window
// comes up once the root and its first page exist. A failure in the sound
// set-up still leaves a playable, silent game.
morvane::Task<void> startGame(Shell* shell) {
  try {
    co_await morvane::AudioService::instance().initialize();
  } catch (...) {
    morvane::Logger::log("Audio failed to start; going on without sound", "Game");
  }
  shell->root = std::make_unique<morvane::app::RootRoute>(nullptr);
  shell->engine.load(morvane::app::mainWindowUrl());
  const auto roots = shell->engine.rootObjects();
  auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
  if (!window) co_return;

  QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [] {
        morvane::Logger::log(
            "First frame at " + std::to_string(QDateTime::currentMSecsSinceEpoch()), "Game");
      },
      Qt::SingleShotConnection);
  if (morvane::Environment::isDesktop()) {
    shell->windowManager = std::make_unique<morvane::app::QtWindowManager>(window);
    shell->root->setWindowManager(shell->windowManager.get());
    morvane::spawn(shell->windowManager->setAspectRatio(2.0), "Game");
    window->setOpacity(1.0);
  }
  // Phones would go immersive and portrait here; desktops have neither.
  window->show();
}

}  // namespace

int main(int argc, char* argv[]) {
  morvane::app::prepareProcess();
  morvane::app::preferGStreamerAudio();
  QGuiApplication app(argc, argv);
  morvane::app::setUpApplication(morvane::app::bundledFontDir());

  morvane::app::QtLogSink logSink;
  morvane::Logger::setSink(&logSink);
  morvane::app::QtScheduler scheduler;
  morvane::setCurrentScheduler(&scheduler);
  morvane::AudioService::setPlayerFactory(std::make_shared<morvane::app::QtAudioPlayerFactory>());
  morvane::PlayerSaveService::setFileSystem(std::make_shared<morvane::LocalFileSystem>(
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()));

  auto shell = std::make_unique<Shell>();
  morvane::app::setUpEngine(shell->engine);
  QObject::connect(
      &shell->engine, &QQmlApplicationEngine::objectCreationFailed, &app,
      [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
  morvane::spawn(startGame(shell.get()), "Game");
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
