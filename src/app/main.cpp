#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <memory>

#include "app_fonts.h"
#include "app_setup.h"
#include "async/spawn.h"
#include "ports/qt_audio_player.h"
#include "ports/qt_log_sink.h"
#include "ports/qt_scheduler.h"
#include "ports/scheduler.h"
#include "services/audio_service.h"
#include "utils/logger.h"

namespace {

// The window comes up only once every player has its asset and the music has
// been started; a failure in the sound set-up still leaves a playable game.
morvane::Task<void> startGame(QQmlApplicationEngine& engine) {
  try {
    co_await morvane::AudioService::instance().initialize();
  } catch (...) {
    morvane::Logger::log("Audio failed to start; going on without sound", "main");
  }
  engine.load(morvane::app::mainWindowUrl());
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

  QQmlApplicationEngine engine;
  morvane::app::setUpEngine(engine);
  QObject::connect(
      &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
      [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
  morvane::spawn(startGame(engine), "main");
  const int code = app.exec();

  // The media pipelines go before the application that runs them; the service
  // itself is never destroyed.
  morvane::spawn(morvane::AudioService::instance().dispose(), "main");
  morvane::setCurrentScheduler(nullptr);
  morvane::destroySpawnedTasks();
  morvane::Logger::setSink(nullptr);
  return code;
}
