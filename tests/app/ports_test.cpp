#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QScreen>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "async/spawn.h"
#include "ports/local_file_system.h"
#include "ports/qt_audio_player.h"
#include "ports/qt_log_sink.h"
#include "ports/qt_scheduler.h"
#include "ports/qt_window_manager.h"
#include "services/audio_service.h"
#include "services/player_save_service.h"
#include "utils/logger.h"

using namespace morvane;
using namespace morvane::app;

namespace {

class RecordingLogSink final : public LogSink {
 public:
  void write(const LogRecord& record) override { records.push_back(record); }
  std::vector<std::string> from(const std::string& source) const {
    std::vector<std::string> lines;
    for (const auto& r : records) {
      if (r.source == source) lines.push_back(r.message);
    }
    return lines;
  }
  std::vector<LogRecord> records;
};

struct Resumption {
  std::string name;
  std::int64_t dueAt;
  std::int64_t resumedAt;
};

Task<void> waitThenRecord(Scheduler& scheduler, std::int64_t ms, std::string name,
                          std::vector<Resumption>& out) {
  const std::int64_t due = scheduler.now() + ms;
  co_await SleepAwaiter{scheduler, ms};
  out.push_back({std::move(name), due, scheduler.now()});
}

// Far more 0 ms waits than fit in a slice of the event loop.
constexpr int kSpinCap = 10'000'000;

Task<void> spinOnZeroWaits(Scheduler& scheduler, const bool& stop, int& turns, bool& ended) {
  while (!stop && turns < kSpinCap) {
    co_await SleepAwaiter{scheduler, 0};
    ++turns;
  }
  ended = true;
}

Task<void> runEveryRequest(AudioPlayer& player, bool& done) {
  co_await player.load();
  co_await player.play();
  co_await player.seekToStart();
  co_await player.stop();
  co_await player.dispose();
  done = true;
}

// What the service asks of a player that is neither loading nor playing.
Task<void> replay(AudioPlayer& player) {
  co_await player.stop();
  co_await player.seekToStart();
  co_await player.load();
  co_await player.play();
}

Task<void> markDone(Task<void> task, bool& done) {
  co_await std::move(task);
  done = true;
}

// Keeps a view of every player the real factory makes, so a test can read their
// state while the service owns them.
class WatchedFactory final : public AudioPlayerFactory {
 public:
  explicit WatchedFactory(QString root) : inner(std::move(root)) {}
  std::unique_ptr<AudioPlayer> createPlayer() override {
    auto player = inner.createPlayer();
    made.push_back(static_cast<QtAudioPlayer*>(player.get()));
    return player;
  }
  QtAudioPlayerFactory inner;
  std::vector<QtAudioPlayer*> made;
};

}  // namespace

class PortsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    log_.records.clear();
    Logger::setSink(&log_);
  }
  void cleanup() { Logger::setSink(nullptr); }

  void schedulerResumesInDeadlineOrderFromTheEventLoop() {
    QtScheduler scheduler;
    std::vector<Resumption> order;
    spawn(waitThenRecord(scheduler, 30, "a", order));
    spawn(waitThenRecord(scheduler, 0, "b", order));
    spawn(waitThenRecord(scheduler, 10, "c", order));
    spawn(waitThenRecord(scheduler, 10, "d", order));
    // Even the 0 ms wait goes through the event loop.
    QVERIFY(order.empty());
    QCOMPARE(scheduler.pending(), std::size_t(4));

    QTRY_COMPARE(order.size(), std::size_t(4));
    QStringList names;
    for (const auto& r : order) {
      names << QString::fromStdString(r.name);
      QVERIFY2(r.resumedAt >= r.dueAt, qPrintable(QString::fromStdString(r.name)));
    }
    QCOMPARE(names, QStringList({"b", "c", "d", "a"}));
    QCOMPARE(scheduler.pending(), std::size_t(0));
  }

  // A coroutine that keeps waiting 0 ms must not keep the loop from handling
  // anything else: its waits run on in one trip through the loop only for a
  // slice, and then the loop has its turn.
  void zeroWaitsLetOtherEventsIn() {
    QtScheduler scheduler;
    bool stop = false;
    bool ended = false;
    int turns = 0;
    spawn(spinOnZeroWaits(scheduler, stop, turns, ended));
    QTimer::singleShot(0, [&] { stop = true; });
    QTRY_VERIFY(ended);
    QVERIFY2(turns < kSpinCap, "the loop never had its turn");
  }

  void logSinkWritesTheTimestampedLine() {
    QtLogSink sink;
    QTest::ignoreMessage(QtInfoMsg,
                         QRegularExpression(R"(^\d\d:\d\d:\d\d\.\d{3} \[Probe\] hello$)"));
    sink.write(LogRecord{"Probe", "hello", std::chrono::system_clock::now()});
  }

  void missingAssetCostsOneLogLineAndStaysSilent() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QtAudioPlayerFactory factory(root.path());
    auto player = factory.createPlayer();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             player->setSource("asset:///assets/audio/tap_01.wav", true));
    QCOMPARE(factory.openPlayers(), 0);
    player->setLooping(true);
    player->setVolume(0.5);

    bool done = false;
    spawn(runEveryRequest(*player, done));
    QVERIFY(done);
    QVERIFY(!player->isLoading());
    QVERIFY(!player->isReadyAndPlaying());
    QTest::qWait(50);  // an error from the media player would come in later
    const auto lines = log_.from("QtAudioPlayer");
    QCOMPARE(lines.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(lines[0]).contains(
        QDir(root.path()).filePath("assets/audio/tap_01.wav")));
    QVERIFY(QString::fromStdString(lines[0]).contains("no such file"));
  }

  void sourceMustBeAnAsset() {
    QtAudioPlayerFactory factory(QStringLiteral(MORVANE_TEST_BIN_DIR));
    auto player = factory.createPlayer();
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             player->setSource("qrc:/assets/audio/tap_01.wav", true));
  }

  // The state reads are what the service decides a replay on: an effect that
  // has ended, or was stopped, must read as not playing, so the next request
  // starts it over. Only a device plays an effect to its end.
  void effectEndsThenPlaysAgain() {
    QtAudioPlayerFactory factory(QStringLiteral(MORVANE_TEST_BIN_DIR));
    auto player = factory.createPlayer();
    // Half a second: long enough to be seen playing between two reads of a
    // QTRY loop, where a 50 ms pop can start and end unseen.
    player->setSource("asset:///assets/audio/coins_01.wav", true);
    spawn(player->play());
    QTRY_VERIFY(player->isReadyAndPlaying());
    if (QMediaDevices::audioOutputs().isEmpty()) spawn(player->stop());
    QTRY_VERIFY(!player->isReadyAndPlaying());
    QVERIFY(!player->isLoading());

    bool replayed = false;
    spawn(markDone(replay(*player), replayed));
    QVERIFY(replayed);
    QTRY_VERIFY(player->isReadyAndPlaying());
    QVERIFY(log_.from("QtAudioPlayer").empty());
  }

  // A sound file that cannot be played costs one line naming it, however
  // often it is asked for, and holds up no other effect: one made after it
  // plays and goes away (Qt's sample cache would wait for ever on a cut file).
  void unplayableEffectCostsOneLogLine_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");
    QFile good(QStringLiteral(MORVANE_TEST_BIN_DIR "/assets/audio/pop_01.wav"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray wav = good.readAll();
    QTest::newRow("no WAV") << QByteArray("not a sound") << "is not a WAV file";
    QTest::newRow("cut short") << wav.left(wav.size() / 2) << "ends before its sound does";
    QTest::newRow("header only") << wav.left(36) << "has no sound in it";
  }
  void unplayableEffectCostsOneLogLine() {
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath("assets/audio"));
    QFile broken(QDir(root.path()).filePath("assets/audio/pop_01.wav"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(content);
    broken.close();
    QVERIFY(QFile::copy(QStringLiteral(MORVANE_TEST_BIN_DIR "/assets/audio/coins_01.wav"),
                        QDir(root.path()).filePath("assets/audio/coins_01.wav")));

    QtAudioPlayerFactory factory(root.path());
    auto player = factory.createPlayer();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             player->setSource("asset:///assets/audio/pop_01.wav", true));
    bool replayed = false;
    spawn(markDone(replay(*player), replayed));
    QVERIFY(replayed);
    QVERIFY(!player->isLoading());
    QVERIFY(!player->isReadyAndPlaying());
    const auto lines = log_.from("QtAudioPlayer");
    QCOMPARE(lines.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(lines[0]).contains(broken.fileName()));
    QVERIFY2(QString::fromStdString(lines[0]).contains(problem), lines[0].c_str());

    auto next = factory.createPlayer();
    next->setSource("asset:///assets/audio/coins_01.wav", true);
    spawn(next->play());
    QTRY_VERIFY(next->isReadyAndPlaying());
    next.reset();
    QCOMPARE(factory.openPlayers(), 0);
  }

  void loopingAssetKeepsPlaying() {
    QtAudioPlayerFactory factory(QStringLiteral(MORVANE_TEST_BIN_DIR));
    auto player = factory.createPlayer();
    player->setSource("asset:///assets/audio/pop_01.wav", true);
    player->setLooping(true);
    spawn(player->play());
    QTRY_VERIFY(player->isReadyAndPlaying());
    QTest::qWait(300);  // six times the length of the pop
    QVERIFY(player->isReadyAndPlaying());
  }

  // Offscreen CI has no audio device: GStreamer must still take every request
  // without an error, a crash or a hang, and release every pipeline.
  void serviceInitialisesAndDisposesEveryPlayer() {
    const QString bin = QStringLiteral(MORVANE_TEST_BIN_DIR);
    QVERIFY2(QFileInfo::exists(bin + "/assets/audio/Varlo-prelude-in-c-major-piano.wav"),
             "the sounds are built with the game");
    // Qt's own warnings about the missing sound server would bury the log.
    QTest::failOnWarning(QRegularExpression("qt.multimedia|Failed to connect"));
    QtScheduler scheduler;
    ScopedScheduler scope(scheduler);
    WatchedFactory factory(bin);
    auto service = std::make_unique<AudioService>(factory);
    QCOMPARE(factory.made.size(), std::size_t(0));

    bool initialised = false;
    spawn(markDone(service->initialize(), initialised));
    // One player per trip through the event loop, none inside the call.
    QCOMPARE(factory.made.size(), std::size_t(0));
    QTRY_VERIFY(initialised);
    QCOMPARE(factory.made.size(), std::size_t(22));
    QCOMPARE(factory.inner.openPlayers(), 22);
    QtAudioPlayer* music = factory.made.back();
    QVERIFY(music->filePath().endsWith("assets/audio/Varlo-prelude-in-c-major-piano.wav"));
    // The music is a sound effect like the others, one that never ends.
    QVERIFY(music->effect());
    QCOMPARE(music->effect()->loopCount(), int(QSoundEffect::Infinite));
    QTRY_VERIFY(music->isReadyAndPlaying());
    QCOMPARE(music->effect()->loopsRemaining(), int(QSoundEffect::Infinite));
    service->setMusicVolume(0.375);
    service->setEffectsVolume(0.375);
    // Without a device an effect has no output to carry its volume and reads
    // full volume whatever it was given (a PulseAudio null sink will do).
    const bool deviceless = QMediaDevices::audioOutputs().isEmpty();
    if (!deviceless) {
      QCOMPARE(music->effect()->volume(), 0.09375f);
      for (QtAudioPlayer* player : factory.made) {
        if (player != music) QCOMPARE(player->effect()->volume(), 0.375f);
      }
    }
    // Every effect has come out of loading, and none of them failed.
    for (QtAudioPlayer* player : factory.made) QTRY_VERIFY(!player->isLoading());
    QVERIFY(log_.from("QtAudioPlayer").empty());

    bool disposed = false;
    spawn(markDone(service->dispose(), disposed));
    QTRY_VERIFY(disposed);
    QCOMPARE(factory.inner.openPlayers(), 0);
    QVERIFY(!music->effect());
    QVERIFY(log_.from("QtAudioPlayer").empty());
    // Said once for the whole service, not once per player.
    QCOMPARE(log_.from("QtAudioPlayerFactory").size(), std::size_t(deviceless ? 1 : 0));
  }

  // Start-up says how many sounds there really are: with one file of the 22
  // in place, one. The missing ones stay quiet however often they are asked for.
  void serviceCountsOnlyTheSoundsFound() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath("assets/audio"));
    QVERIFY(QFile::copy(QStringLiteral(MORVANE_TEST_BIN_DIR "/assets/audio/coins_01.wav"),
                        QDir(root.path()).filePath("assets/audio/coins_01.wav")));
    QtScheduler scheduler;
    ScopedScheduler scope(scheduler);
    QtAudioPlayerFactory factory(root.path());
    auto service = std::make_unique<AudioService>(factory);
    bool initialised = false;
    spawn(markDone(service->initialize(), initialised));
    QTRY_VERIFY(initialised);
    const auto lines = log_.from("AudioService");
    QVERIFY(!lines.empty());
    QCOMPARE(lines.back(), std::string("Sounds loaded: 1 of 22"));

    const std::size_t logged = log_.records.size();
    for (int i = 0; i < 5; ++i) {
      spawn(service->playHit());
      spawn(service->playCoins());
    }
    QTest::qWait(50);
    QCOMPARE(log_.records.size(), logged);
    bool disposed = false;
    spawn(markDone(service->dispose(), disposed));
    QTRY_VERIFY(disposed);
  }

  // --windowed and --fullscreen answer every full-screen request of the
  // options for the run; without them the requests are followed.
  void commandLineWindowModeWinsOverTheOptions() {
    struct Case {
      std::optional<bool> override;
      bool requested;
      bool fullScreen;
    };
    for (const Case& c :
         {Case{std::nullopt, true, true}, Case{false, true, false}, Case{true, false, true}}) {
      QWindow window;
      window.resize(640, 320);
      window.show();
      QtWindowManager manager(&window);
      manager.overrideFullScreen(c.override);
      bool done = false;
      spawn(markDone(manager.setFullScreen(c.requested), done));
      QTRY_VERIFY(done);
      QTRY_COMPARE(bool(window.windowStates() & Qt::WindowFullScreen), c.fullScreen);
    }
  }

  // A kept placement is put back only when it is whole, of a size a player
  // leaves a window at, and its top lies on a screen, where it can be taken
  // and moved; anything else is passed over.
  void windowPlacementIsReadLeniently_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("used");
    const auto placement = [](const char* members) {
      return QByteArray(R"({"x":40,"y":30,"width":500,"height":300,)") + members + "}";
    };
    QTest::newRow("whole") << placement(R"("maximized":false)") << true;
    QTest::newRow("maximised") << placement(R"("maximized":true)") << true;
    QTest::newRow("on the second screen")
        << QByteArray(R"({"x":2000,"y":100,"width":800,"height":600,"maximized":false})") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not JSON") << QByteArray("{x: 40") << false;
    QTest::newRow("a list") << QByteArray("[40, 30, 500, 300]") << false;
    QTest::newRow("no flag") << QByteArray(R"({"x":40,"y":30,"width":500,"height":300})") << false;
    QTest::newRow("a text for a number")
        << QByteArray(R"({"x":40,"y":30,"width":"500","height":300,"maximized":false})") << false;
    QTest::newRow("a fraction")
        << QByteArray(R"({"x":40.5,"y":30,"width":500,"height":300,"maximized":false})") << false;
    QTest::newRow("too small")
        << QByteArray(R"({"x":40,"y":30,"width":100,"height":50,"maximized":false})") << false;
    QTest::newRow("larger than any screen")
        << QByteArray(R"({"x":0,"y":0,"width":1000000,"height":300,"maximized":false})") << false;
    QTest::newRow("off every screen")
        << QByteArray(R"({"x":5000,"y":30,"width":500,"height":300,"maximized":false})") << false;
    QTest::newRow("only its bottom shows")
        << QByteArray(R"({"x":40,"y":-280,"width":500,"height":300,"maximized":false})") << false;
    QTest::newRow("only a sliver shows")
        << QByteArray(R"({"x":1880,"y":1000,"width":500,"height":300,"maximized":false})") << false;
  }
  void windowPlacementIsReadLeniently() {
    QFETCH(QByteArray, text);
    QFETCH(bool, used);
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const auto placement = readWindowPlacement(text.toStdString(), screens);
    QCOMPARE(placement.has_value(), used);
    if (used) {
      // What is written reads back the same.
      QCOMPARE(readWindowPlacement(writeWindowPlacement(*placement), screens), placement);
    }
  }

  // A windowed window comes back where it was left, through the start-up's
  // fitting by the options; a later change of the options fits it again. A
  // broken file leaves the window as it always opened.
  void windowComesBackWhereItWasLeft() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto files = std::make_shared<LocalFileSystem>(dir.path().toStdString());
    PlayerSaveService saves(files);
    const auto run = [](Task<void> task) {
      bool done = false;
      spawn(markDone(std::move(task), done));
      QTRY_VERIFY(done);
    };
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect left(area.x() + 40, area.y() + 30, 500, 300);
    const std::filesystem::path file = dir.filePath("saves/window.json").toStdString();
    {
      QWindow window;
      window.resize(1280, 640);
      auto manager = std::make_unique<QtWindowManager>(&window);
      run(manager->keepPlacement(saves));
      QCOMPARE(window.size(), QSize(1280, 640));
      window.show();
      window.setGeometry(left);
      QTRY_COMPARE(window.geometry(), left);
      manager.reset();
      QVERIFY(std::filesystem::exists(file));
    }
    {
      QWindow window;
      window.resize(1280, 640);
      QtWindowManager manager(&window);
      run(manager.keepPlacement(saves));
      QCOMPARE(window.geometry(), left);
      window.show();
      run(manager.setSize({1000, 500}));
      QCOMPARE(window.geometry(), left);
      run(manager.setSize({600, 300}));
      QTRY_COMPARE(window.size(), QSize(600, 300));
    }
    files->writeFileAtomically(file, "{\"x\": 40, \"y\"");
    {
      QWindow window;
      window.resize(1280, 640);
      QtWindowManager manager(&window);
      run(manager.keepPlacement(saves));
      QCOMPARE(window.size(), QSize(1280, 640));
      window.show();
      run(manager.setSize({1000, 500}));
      QTRY_COMPARE(window.size(), QSize(1000, 500));
    }
  }

 private:
  RecordingLogSink log_;
};

int main(int argc, char* argv[]) {
  preferGStreamerAudio();
  QGuiApplication app(argc, argv);
  PortsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ports_test.moc"
