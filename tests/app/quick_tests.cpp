// Runs the QML test files in tests/app/qml against the game's own QML module,
// with the waits of the views on a virtual clock and the sounds recorded.

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <memory>

#include "app_setup.h"
#include "async/spawn.h"
#include "ports/local_file_system.h"
#include "ports/platform.h"
#include "ports/virtual_scheduler.h"
#include "recording_audio_player.h"
#include "root_route.h"
#include "services/audio_service.h"
#include "services/player_save_service.h"
#include "utils/environment.h"

namespace {

// QML's view of the virtual clock: waits started by the views end only when
// a test moves the clock past them.
class TestClock : public QObject {
  Q_OBJECT
 public:
  explicit TestClock(morvane::VirtualScheduler& scheduler) : scheduler_(scheduler) {}
  Q_INVOKABLE void advance(int ms) { scheduler_.advance(ms); }
  // Runs every pending wait to its end, however far that moves the clock.
  Q_INVOKABLE void run() { scheduler_.run(); }
  Q_INVOKABLE double now() const { return double(scheduler_.now()); }
  Q_INVOKABLE int pending() const { return int(scheduler_.pending()); }

 private:
  morvane::VirtualScheduler& scheduler_;
};

class TestAudio : public QObject {
  Q_OBJECT
 public:
  explicit TestAudio(morvane::testing::RecordingAudioPlayerFactory& players) : players_(players) {}
  // The sound files started since the last clear(), in order.
  Q_INVOKABLE QStringList played() const { return players_.played; }
  Q_INVOKABLE void clear() { players_.played.clear(); }

 private:
  morvane::testing::RecordingAudioPlayerFactory& players_;
};

class PhonePlatform final : public morvane::Platform {
 public:
  morvane::PlatformKind kind() const override { return morvane::PlatformKind::Android; }
};

class TestPlatform : public QObject {
  Q_OBJECT
 public:
  // Plays a phone (true) or goes back to the machine's own platform.
  Q_INVOKABLE void setMobile(bool mobile) {
    morvane::Environment::setPlatform(mobile ? &phone_ : nullptr);
    if (auto* root = morvane::app::RootRoute::current()) root->env()->refresh();
  }

 private:
  PhonePlatform phone_;
};

// What the game wrote into its data folder, for tests that check the save
// file itself rather than the stores that fill it.
class TestFiles : public QObject {
  Q_OBJECT
 public:
  explicit TestFiles(QString dataDir) : dataDir_(std::move(dataDir)) {}
  // The file's text, or an empty text when there is no such file.
  Q_INVOKABLE QString read(const QString& relativePath) const {
    QFile file(QDir(dataDir_).filePath(relativePath));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
  }

 private:
  QString dataDir_;
};

class Setup : public QObject {
  Q_OBJECT
 public:
  Setup() { morvane::app::prepareProcess(); }

 public slots:
  void applicationAvailable() {
    dataDir_ = std::make_unique<QTemporaryDir>();
    morvane::app::setUpApplication(QStringLiteral(MORVANE_TEST_FONT_DIR));
    morvane::setCurrentScheduler(&scheduler_);
    players_ = std::make_shared<morvane::testing::RecordingAudioPlayerFactory>();
    morvane::AudioService::setPlayerFactory(players_);
    // As the game does after its first frame; the music it starts is not a
    // sound any test asks for.
    morvane::spawn(morvane::AudioService::instance().initialize());
    scheduler_.run();
    players_->played.clear();
    morvane::PlayerSaveService::setFileSystem(
        std::make_shared<morvane::LocalFileSystem>(dataDir_->path().toStdString()));
    root_ = std::make_unique<morvane::app::RootRoute>(nullptr);
    clock_ = std::make_unique<TestClock>(scheduler_);
    audio_ = std::make_unique<TestAudio>(*players_);
    files_ = std::make_unique<TestFiles>(dataDir_->path());
  }

  // Once per test file: each gets an engine of its own.
  void qmlEngineAvailable(QQmlEngine* engine) {
    morvane::app::setUpEngine(*engine);
    engine->rootContext()->setContextProperty(QStringLiteral("TestClock"), clock_.get());
    engine->rootContext()->setContextProperty(QStringLiteral("TestAudio"), audio_.get());
    engine->rootContext()->setContextProperty(QStringLiteral("TestPlatform"), &platform_);
    engine->rootContext()->setContextProperty(QStringLiteral("TestFiles"), files_.get());
  }

  void cleanupTestCase() {
    root_.reset();
    morvane::Environment::setPlatform(nullptr);
    morvane::setCurrentScheduler(nullptr);
    // Waits still pending belong to views that are gone.
    morvane::destroySpawnedTasks();
  }

 private:
  std::unique_ptr<QTemporaryDir> dataDir_;
  morvane::VirtualScheduler scheduler_;
  std::shared_ptr<morvane::testing::RecordingAudioPlayerFactory> players_;
  std::unique_ptr<morvane::app::RootRoute> root_;
  std::unique_ptr<TestClock> clock_;
  std::unique_ptr<TestAudio> audio_;
  std::unique_ptr<TestFiles> files_;
  TestPlatform platform_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(morvane_quick, Setup)

#include "quick_tests.moc"
