/*
 * Drives the start-up, menu, pause and tooltip paths of the application by loading the main QML
 * window and checking pages, stores and the save file. A typical test may write a profile, then
 * calls startApp, which builds the root, the engine and the window, and follows the route states
 * that menuState and gameState dig out of the QML tree. Two kinds of time meet here: frames and
 * bindings run in real time and are awaited with QTRY macros, while the stores' waits end only
 * when scheduler_ is moved. All tests share one data folder and one virtual clock, so cleanup has
 * to leave both empty for the next test.
 */
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app_setup.h"
#include "async/spawn.h"
#include "game_headers.h"
#include "models/player_save.h"
#include "ports/local_file_system.h"
#include "ports/scheduler.h"
#include "ports/virtual_scheduler.h"
#include "providers/game_media_query_provider.h"
#include "providers/options_provider.h"
#include "providers/startup_provider.h"
#include "root_route.h"
#include "routes/game_route_state.h"
#include "routes/menu_route_state.h"
#include "services/achievement_data_service.h"
#include "services/player_save_service.h"
#include "utils/date_time.h"
#include "utils/environment.h"

using namespace morvane;
using namespace morvane::app;

namespace {

// Reports whatever kind it was built with, so a desktop machine can run the phone case of the
// canvas test.
class FixedPlatform final : public Platform {
 public:
  explicit FixedPlatform(PlatformKind kind) : kind_(kind) {}
  PlatformKind kind() const override { return kind_; }

 private:
  PlatformKind kind_;
};

// Builds the expected page stacks, bottom page first, in the type that pages() is compared with.
QStringList strings(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* s : list) out.append(QString::fromUtf8(s));
  return out;
}

}  // namespace

// The application shell with the real QML on the offscreen platform: the
// stores' waits run on a virtual clock the tests advance by hand.
class ShellTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dataDir_;
  // Declared before root_ and engine_, so it is destroyed after them.
  VirtualScheduler scheduler_;
  std::unique_ptr<RootRoute> root_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  // Owned by the engine's root objects, not by the test; cleanup clears it once they are deleted.
  QQuickWindow* window_ = nullptr;

  QString saveFile() const { return dataDir_.filePath(QStringLiteral("saves/save")); }

  // Must run before startApp, because the profile is read during start-up. The text comes from
  // PlayerSave's own encoder, so it stays loadable when the format changes, and the file is closed
  // when the function returns.
  void writeProfile(const std::string& name) {
    QDir().mkpath(dataDir_.filePath(QStringLiteral("saves")));
    QFile file(saveFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(
        PlayerSave::create(name, localNow(), morvane::AchievementDataService::instance())
            .encode()));
  }

  // Builds the root and the window as the program does, shows it and lets the
  // first frame through, which starts the start-up sequence.
  void startApp() {
    // The root is built before the QML loads, so RootRoute::current() already answers while the
    // window is being created.
    root_ = std::make_unique<RootRoute>(nullptr);
    engine_ = std::make_unique<QQmlApplicationEngine>();
    setUpEngine(*engine_);
    engine_->load(mainWindowUrl());
    // A main window that fails to load leaves no root object, so QML errors show up here.
    QCOMPARE(engine_->rootObjects().size(), 1);
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    QVERIFY(window_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }

  QObject* menuRoute() const { return window_->findChild<QObject*>(QStringLiteral("menuRoute")); }
  // Needs a window from startApp, since the route is looked up by object name on each call.
  MenuRouteState* menuState() const {
    return qvariant_cast<MenuRouteState*>(menuRoute()->property("state"));
  }
  // Null while another screen is shown and also until the game page has been created, which is why
  // tests wait with QTRY_VERIFY(gameState()) after switching to it.
  GameRouteState* gameState() const {
    if (menuState()->screen() != QStringLiteral("game")) return nullptr;
    auto* gameRoute = qvariant_cast<QQuickItem*>(menuRoute()->property("gameRoute"));
    return gameRoute ? qvariant_cast<GameRouteState*>(gameRoute->property("state")) : nullptr;
  }
  // Goes through the window as a real key press, so the key handling in the QML is tested along
  // with the route's reaction.
  void pressEsc() { QTest::keyClick(window_, Qt::Key_Escape); }

 private slots:
  void initTestCase() {
    QVERIFY(dataDir_.isValid());
    setUpApplication(QStringLiteral(MORVANE_TEST_FONT_DIR));
    // The same folder that saveFile() points into, so tests can write and read the profile behind
    // the stores' back.
    PlayerSaveService::setFileSystem(
        std::make_shared<LocalFileSystem>(dataDir_.path().toStdString()));
    setCurrentScheduler(&scheduler_);
  }

  void cleanup() {
    // The views, then the stores, then the engine that saw them all.
    if (engine_) qDeleteAll(engine_->rootObjects());
    // Runs the deletions that were only posted with deleteLater, while the stores those objects
    // may refer to still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    root_.reset();
    engine_.reset();
    window_ = nullptr;
    // Lets leftover waits end now instead of in the middle of the next test. The save file is
    // removed afterwards, so a write made by one of them goes too.
    scheduler_.run();
    QFile::remove(saveFile());
    // A failed check returns from a test early, past that test's own reset of the platform.
    Environment::setPlatform(nullptr);
  }

  void cleanupTestCase() { setCurrentScheduler(nullptr); }

  // The canvas is 1080 high divided by the scaling, with the window's shape or
  // the chosen one, scaled to fit and centred.
  void canvasFitsTheWindow_data() {
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<double>("aspectRatio");  // 0: Auto
    QTest::addColumn<double>("uiScaling");
    QTest::addColumn<bool>("phone");
    // The canvas size in canvas units; scaling is window pixels per canvas unit, and offset is in
    // window pixels.
    QTest::addColumn<QSizeF>("render");
    QTest::addColumn<double>("scaling");
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("1920x1080, Auto: identity")
        << QSizeF(1920, 1080) << 0.0 << 1.0 << false << QSizeF(1920, 1080) << 1.0 << QPointF(0, 0);
    // The width allows a scale of 1920 / 1920 = 1 and the height 1200 / 1080 = 1.11; the smaller
    // one wins, and the 120 pixels left over are split in two.
    QTest::newRow("16:9 in 1920x1200: shifted down by 60")
        << QSizeF(1920, 1200) << 16.0 / 9 << 1.0 << false << QSizeF(1920, 1080) << 1.0
        << QPointF(0, 60);
    QTest::newRow("Auto keeps the window's shape")
        << QSizeF(1000, 800) << 0.0 << 1.0 << false << QSizeF(1350, 1080) << 800.0 / 1080
        << QPointF(0, 0);
    // The canvas is 1080 * 1.9 = 2052 wide. Scaled by 1900 / 2052 it is 1000 pixels high, which
    // leaves 200 of the 1200, 100 on each side.
    QTest::newRow("16:10 in 1900x1200: bars above and below")
        << QSizeF(1900, 1200) << 1.9 << 1.0 << false << QSizeF(2052, 1080) << 1900.0 / 2052
        << QPointF(0, 100);
    // The height is 1080 / 1.2 = 900, and the window's shape gives 1600 for the width.
    QTest::newRow("Large scaling makes the canvas smaller")
        << QSizeF(1920, 1080) << 0.0 << 1.2 << false << QSizeF(1600, 900) << 1.2 << QPointF(0, 0);
    // The chosen 1.2 is ignored: the height is 1080 / 0.8 = 1350, the width half of that, and 2160
    // / 1350 = 1.6.
    QTest::newRow("phones always scale by 0.8")
        << QSizeF(1080, 2160) << 0.0 << 1.2 << true << QSizeF(675, 1350) << 1.6 << QPointF(0, 0);
    // As a damaged save file would have them: the canvas gets the defaults.
    QTest::newRow("values the options page cannot set never reach the canvas")
        << QSizeF(1920, 1080) << 1e9 << 1e2 << false << QSizeF(1920, 1080) << 1.0 << QPointF(0, 0);
  }
  void canvasFitsTheWindow() {
    QFETCH(QSizeF, window);
    QFETCH(double, aspectRatio);
    QFETCH(double, uiScaling);
    QFETCH(bool, phone);
    QFETCH(QSizeF, render);
    QFETCH(double, scaling);
    QFETCH(QPointF, offset);
    // The environment is handed a pointer to this local, so it has to be reset before the function
    // ends.
    FixedPlatform android(PlatformKind::Android);
    if (phone) Environment::setPlatform(&android);
    OptionsProvider options;
    Options chosen;
    chosen.uiScaling = uiScaling;
    // Zero leaves the option unset, which is Auto.
    if (aspectRatio > 0) chosen.aspectRatio = aspectRatio;
    bool done = false;
    // Takes everything as parameters instead of captures, because a coroutine's captures live in
    // the lambda object and not in its frame. The two references are to locals that outlive the
    // run below.
    auto apply = [](OptionsProvider& o, Options next, bool& d) -> Task<void> {
      co_await o.updateOptions(next);
      d = true;
    };
    spawn(apply(options, chosen, done));
    scheduler_.run();
    // Shows that the update ran to its end and is not still suspended on a wait.
    QVERIFY(done);

    GameMediaQueryProvider media;
    media.update(window, &options);
    QCOMPARE(media.renderSize(), render);
    QCOMPARE(media.viewportScaling(), scaling);
    QCOMPARE(media.viewportOffset(), offset);
    // Window points map back onto the canvas: the window's centre is the canvas's.
    QCOMPARE(media.windowToCanvas(QPointF(window.width() / 2, window.height() / 2)),
             QPointF(render.width() / 2, render.height() / 2));
    Environment::setPlatform(nullptr);
  }

  // Beside the control, towards the canvas centre: level with its top in the
  // upper half, with its bottom in the lower half; 8 units to its right in the
  // left half, 8 units to its left in the right half.
  void tooltipSitsBesideItsControl_data() {
    QTest::addColumn<QRectF>("anchor");
    QTest::addColumn<QPointF>("topLeft");
    // 100 + 50 + 8 = 158, level with the control's top at 100.
    QTest::newRow("upper left") << QRectF(100, 100, 50, 40) << QPointF(158, 100);
    // The tooltip is 350 wide and the card 80 high: 1800 - 8 - 350 = 1442, and the bottom edge at
    // 1040 gives 1040 - 80 = 960.
    QTest::newRow("lower right") << QRectF(1800, 1000, 50, 40) << QPointF(1442, 960);
    QTest::newRow("upper right") << QRectF(1500, 20, 64, 64) << QPointF(1142, 20);
  }
  void tooltipSitsBesideItsControl() {
    QFETCH(QRectF, anchor);
    QFETCH(QPointF, topLeft);
    writeProfile("Grace");
    startApp();
    // At this size one canvas unit is one pixel, so the anchors fall in the quarters their rows
    // name, around a centre of (960, 540).
    window_->resize(1920, 1080);
    QTRY_COMPARE(root_->mediaQuery()->viewportScaling(), 1.0);
    QQmlComponent card(engine_.get());
    // The card gives only a height; the width of 350 checked below comes from the layer.
    card.setData("import QtQuick\nRectangle { implicitHeight: 80 }", QUrl());
    QVERIFY2(card.isReady(), qPrintable(card.errorString()));
    root_->tooltip()->showTooltip(anchor, &card);
    auto* layer = window_->findChild<QQuickItem*>(QStringLiteral("tooltipLayer"));
    QVERIFY(layer);
    QTRY_COMPARE(layer->height(), 80.0);
    QVERIFY(layer->isVisible());
    QCOMPARE(QPointF(layer->x(), layer->y()), topLeft);
    QCOMPARE(layer->width(), 350.0);
    root_->tooltip()->hideTooltip();
    QVERIFY(!layer->isVisible());
  }

  void firstStartShowsLoadingThenIntroThenTheMenu() {
    startApp();
    // The first frame started the start-up; reading a missing file waits for nothing.
    QTRY_COMPARE(menuState()->pages(), strings({"menu", "intro"}));
    QVERIFY(root_->startup()->initialized());
    QVERIFY(!root_->playerSave()->hasProfile());

    root_->playerSave()->createSave(QStringLiteral("  Ada Lovelace "));
    // A second request while the first is still saving is ignored, so the name checked later is
    // the first one, with its outer spaces trimmed.
    root_->playerSave()->createSave(QStringLiteral("Someone else"));
    QCOMPARE(menuState()->pages(), strings({"menu", "intro", "saving"}));
    // The saving page stays for 1000 ms: still there at 999, gone one later.
    scheduler_.advance(999);
    QCOMPARE(menuState()->pages(), strings({"menu", "intro", "saving"}));
    scheduler_.advance(1);
    QCOMPARE(menuState()->pages(), strings({"menu"}));
    QCOMPARE(root_->playerSave()->playerName(), QStringLiteral("Ada Lovelace"));
    // Ends any remaining waits before the file is read from disk.
    scheduler_.run();
    QFile file(saveFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromStdString(PlayerSave::decode(file.readAll().toStdString(),
                                                       morvane::AchievementDataService::instance())
                                        .playerName),
             QStringLiteral("Ada Lovelace"));
  }

  void aSavedProfileGoesStraightToTheMenu() {
    writeProfile("Grace");
    startApp();
    QTRY_COMPARE(menuState()->pages(), strings({"menu"}));
    QCOMPARE(root_->playerSave()->playerName(), QStringLiteral("Grace"));
    // Loading the profile notifies nobody; the views re-read it when start-up does.
    QSignalSpy profileShown(root_->playerSave(), &PlayerSaveModel::changed);
    root_->startupStore().notifyListeners();
    QCOMPARE(profileShown.count(), 1);
  }

  // A file that is no profile is kept aside, start-up completes without a
  // profile, and the intro says where the old file went.
  void anUnreadableSaveIsKeptAsideAndNamedOnTheIntro() {
    QDir().mkpath(dataDir_.filePath(QStringLiteral("saves")));
    {
      // The inner block closes the file, so its text is on disk before start-up reads it.
      QFile file(saveFile());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("{\"playerName\": 42");
    }
    startApp();
    QTRY_COMPARE(menuState()->pages(), strings({"menu", "intro"}));
    const QString keptAs = root_->playerSave()->unreadableKeptAs();
    QVERIFY2(keptAs.contains(QStringLiteral("save.unreadable-")), qPrintable(keptAs));
    QFile kept(keptAs);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("{\"playerName\": 42"));
    auto* note = window_->findChild<QQuickItem*>(QStringLiteral("unreadableSaveNote"));
    QVERIFY(note);
    QTRY_VERIFY(note->isVisible());
    QVERIFY(note->property("text").toString().contains(keptAs));
    // cleanup removes only the save file itself, not the copy set aside.
    QFile::remove(keptAs);
  }

  void backReturnsFromASubScreenAndDoesNothingOnTheMenu() {
    writeProfile("Grace");
    startApp();
    QTRY_COMPARE(menuState()->pages(), strings({"menu"}));
    menuState()->setScreen(QStringLiteral("options"));
    QCOMPARE(menuState()->pages(), strings({"menu", "options"}));
    pressEsc();
    QCOMPARE(menuState()->screen(), QStringLiteral("menu"));
    QCOMPARE(menuState()->pages(), strings({"menu"}));
    pressEsc();
    QCOMPARE(menuState()->screen(), QStringLiteral("menu"));
  }

  void backPausesUnpausesAndLeavesAFinishedRound() {
    writeProfile("Grace");
    startApp();
    QTRY_COMPARE(menuState()->pages(), strings({"menu"}));
    menuState()->setScreen(QStringLiteral("game"));
    QTRY_VERIFY(gameState());
    GameRouteState* round = gameState();
    QCOMPARE(round->pages(), strings({"Game", "Loading"}));
    // The round starts one second after the route's first frame.
    QTRY_VERIFY(scheduler_.pending() > 0);
    // Moving the clock before the route has begun its wait would use up the time for nothing,
    // hence the check for a pending wait first.
    scheduler_.advance(999);
    QCOMPARE(round->metaState(), QStringLiteral("initializing"));
    scheduler_.advance(1);
    scheduler_.run();
    QCOMPARE(round->metaState(), QStringLiteral("idle"));
    QCOMPARE(round->pages(), strings({"Game"}));

    pressEsc();
    QCOMPARE(round->pages(), strings({"Game", "Paused"}));
    // Esc pauses, as the help says: the page says so and offers Resume
    // first, abandoning after it with its question.
    const auto item = [&](const char* name) {
      return window_->findChild<QQuickItem*>(QString::fromLatin1(name));
    };
    QTRY_VERIFY(item("resumeButton") && item("abandonButton") && item("pausedText"));
    QCOMPARE(item("pausedText")->property("text").toString(),
             QStringLiteral("The round is paused."));
    QCOMPARE(item("resumeButton")->property("text").toString(), QStringLiteral("Resume"));
    QCOMPARE(item("abandonQuestion")->property("text").toString(),
             QStringLiteral("Do you wish to abandon the game?"));
    // Scene coordinates make the two heights comparable whatever items the buttons sit in.
    QVERIFY(item("resumeButton")->mapToScene({0, 0}).y() <
            item("abandonButton")->mapToScene({0, 0}).y());
    pressEsc();
    QCOMPARE(round->metaState(), QStringLiteral("idle"));

    round->pause();
    round->abandon();
    round->abandon();  // the second click of a double click
    scheduler_.run();
    QCOMPARE(round->pages(), strings({"Game", "GameOver"}));
    // The doubled abandon counts as one round.
    QCOMPARE(root_->statistics()->cumulative().value(QStringLiteral("roundsPlayed")).toInt(), 1);
    pressEsc();
    QCOMPARE(menuState()->screen(), QStringLiteral("menu"));
  }

  void eachRoundGetsFreshStoresAndTheAppStoresStay() {
    writeProfile("Grace");
    startApp();
    QTRY_COMPARE(menuState()->pages(), strings({"menu"}));
    auto* statistics = &root_->statisticsStore();
    menuState()->setScreen(QStringLiteral("game"));
    QTRY_VERIFY(gameState());
    // A QPointer turns null when its object is destroyed, so it can tell a deleted round from one
    // merely hidden.
    QPointer<GameRouteState> first = gameState();
    menuState()->setScreen(QStringLiteral("menu"));
    // The round's page fades out, then goes with its stores.
    QTRY_VERIFY(first.isNull());
    menuState()->setScreen(QStringLiteral("game"));
    QTRY_VERIFY(gameState());
    QCOMPARE(gameState()->metaState(), QStringLiteral("initializing"));
    // The same address as before both rounds: the statistics store belongs to the root and
    // outlives each round.
    QCOMPARE(&root_->statisticsStore(), statistics);
    QCOMPARE(RootRoute::current(), root_.get());
  }
};

int main(int argc, char* argv[]) {
  // Must come before the application object, so that what it prepares is in place when Qt starts;
  // that is why main is written out here.
  prepareProcess();
  QGuiApplication app(argc, argv);
  ShellTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"
