// The options, statistics and achievements screens over stores of their own,
// made afresh for every test, with a disk that can fill up and a window that
// can refuse what it is asked; and the run history, from the rounds that end
// to the list on the statistics screen.

#include <QtQuickTest/quicktest.h>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "app_setup.h"
#include "async/spawn.h"
#include "models/achievements.h"
#include "models/events.h"
#include "models/player_save.h"
#include "models/run_history.h"
#include "models/statistics.h"
#include "ports/local_file_system.h"
#include "ports/scheduler.h"
#include "ports/virtual_scheduler.h"
#include "ports/window_manager.h"
#include "providers/achievements_provider.h"
#include "providers/game_meta_provider.h"
#include "providers/options_provider.h"
#include "providers/player_save_provider.h"
#include "providers/statistics_provider.h"
#include "root_route.h"
#include "routes/game_route_state.h"
#include "services/achievement_data_service.h"
#include "services/piece_data_service.h"
#include "services/player_save_service.h"
#include "view_models/options_form_model.h"
#include "view_models/palette.h"
#include "view_models/piece_kind_model.h"
#include "view_models/profile_records_model.h"
#include "view_models/run_history_model.h"

using namespace morvane;
using namespace morvane::app;

namespace {

namespace fs = std::filesystem;

// Acts as the real file system on a real directory until `full` is set. From then on an atomic
// write throws before anything reaches the disk, so the earlier file keeps its bytes and a test
// can compare it before and after.
class FillableFileSystem final : public LocalFileSystem {
 public:
  using LocalFileSystem::LocalFileSystem;
  bool full = false;

  void writeFileAtomically(const fs::path& file, std::string_view content) override {
    if (full) {
      // The thrown text begins "filesystem error: cannot write: No space left on device" and then
      // goes on with the file's path. The path changes from run to run because the directory is
      // temporary, so the tests compare just the start of the message.
      throw fs::filesystem_error("cannot write", file,
                                 std::make_error_code(std::errc::no_space_on_device));
    }
    LocalFileSystem::writeFileAtomically(file, content);
  }
};

// Stands in for the desktop's window. The four requests that change it share request(), so
// `refuse` and `delayMs` govern them alike, while the two getters answer at once with fixed
// numbers.
class Window final : public WindowManager {
 public:
  bool refuse = false;
  std::int64_t delayMs = 0;

  Task<WindowSize> getSize() override { co_return WindowSize{1600, 1000}; }
  Task<double> getTitleBarHeight() override { co_return 30.0; }
  Task<void> setFullScreen(bool) override { return request(); }
  Task<void> unmaximize() override { return request(); }
  Task<void> setSize(WindowSize) override { return request(); }
  Task<void> setAspectRatio(double) override { return request(); }

 private:
  // The wait comes first and `refuse` is read after it, so a delayed request answers by the value
  // the flag has when the delay ends. The delay passes on the virtual scheduler: 10 ms cost no
  // real time but need a scheduler_.run(). The coroutine uses members across the suspension, so
  // the window has to outlive its pending requests.
  Task<void> request() {
    if (delayMs > 0) co_await sleep(delayMs);
    if (refuse) throw std::runtime_error("the window manager said no");
  }
};

}  // namespace

// The test framework calls init() and cleanup() around each test function, and again for each data
// row. Stores, engine and window are new every time, but the directory, scheduler, file system and
// window manager are shared, so a save file from one test is still on disk in the next. Tests
// therefore compare with the text they read at their start and do not expect an empty directory.
class ProfileScreensTest : public QObject {
  Q_OBJECT

 private:
  // Deleted from disk with its contents when the fixture is destroyed.
  QTemporaryDir dataDir_;
  // Tasks that wait here move on when a test calls run(), which lets a test look at the state
  // between starting an action and its end.
  VirtualScheduler scheduler_;
  std::shared_ptr<FillableFileSystem> files_;
  // Handed to the root as a plain pointer. It is declared before `root_`, so it is destroyed after
  // it.
  Window windowManager_;
  std::unique_ptr<RootRoute> root_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  // The screen opened last. Its parent item places it in the window but does not own it; close()
  // deletes it.
  QQuickItem* screen_ = nullptr;

  // An unreadable or absent file gives an empty string, so a non-empty result shows that a profile
  // has been written.
  QString savedText() const {
    QFile file(dataDir_.filePath(QStringLiteral("saves/save")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // Decodes the file and does not ask the store, so it tells what a later start of the game would
  // load. The two differ after a failed write.
  double savedMusicVolume() const {
    return PlayerSave::decode(savedText().toStdString(),
                              morvane::AchievementDataService::instance())
        .options.musicVolume;
  }

  // Starts the task and drives the scheduler before returning, so callers can assert on the result
  // in the next line.
  void run(Task<void> task) {
    spawn(std::move(task));
    scheduler_.run();
  }

  // Builds the screen from a line of QML such as "import Morvane" and "OptionsScreen {}", so the
  // engine must have been through setUpEngine() first. The item is as large as the window, which
  // puts its controls where a mouse click can reach them. It replaces `screen_`, so a test that
  // opens a second screen calls close() before.
  QQuickItem* open(const char* type) {
    QQmlComponent component(engine_.get());
    component.setData(QByteArray("import Morvane\n") + type + " {}", QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) qWarning() << component.errorString();
    item->setParentItem(window_->contentItem());
    item->setSize(QSizeF(1920, 1080));
    screen_ = item;
    return item;
  }
  // Deleting null is harmless and the pointer is cleared, so cleanup() can call this after a test
  // has already closed its screen. Tests also use it to play the part of a player leaving the
  // screen.
  void close() {
    delete screen_;
    screen_ = nullptr;
  }

  // Searches the visual tree too: a Repeater's items are not QObject children.
  static QQuickItem* findIn(QQuickItem* item, const QString& name) {
    // Lets a search below a missing item end in null.
    if (!item) return nullptr;
    // Direct children are compared before any of them is searched, so a match at this level wins
    // over one of the same name deeper inside an earlier sibling. Below that the search goes depth
    // first and returns the first match.
    for (QQuickItem* child : item->childItems()) {
      if (child->objectName() == name) return child;
    }
    for (QQuickItem* child : item->childItems()) {
      if (auto* found = findIn(child, name)) return found;
    }
    return nullptr;
  }
  // With no `under` the search covers the whole open screen. Names such as "value" or "newMark"
  // occur once per row or tile, so those lookups pass the row or tile they mean. A null `under`
  // also means the whole screen, not an empty result.
  QQuickItem* find(const QString& name, QQuickItem* under = nullptr) const {
    return findIn(under ? under : screen_, name);
  }
  // Layouts and list delegates changed by the last step are put in place
  // when the window polishes, however long a busy machine takes to get there.
  void settle() { QVERIFY(QQuickTest::qWaitForPolish(window_.get())); }
  // Sends a real mouse press and release through the window, so it also shows that the control is
  // visible to the mouse and enabled. Layout has to settle first, because the point is worked out
  // from the item's current position and size. A null item fails the test and sends no click.
  void click(QQuickItem* item) {
    QVERIFY(item);
    settle();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, centre.toPoint());
  }
  // A property that does not exist reads as false here, so a check for true also shows that the
  // button has it.
  bool active(QQuickItem* button) const { return button->property("active").toBool(); }

  // Fills the first `count` achievements up to their own goals and replaces the store's set with
  // the result. `count` must not exceed the number of achievements, 19 in these tests, as the
  // index is not checked.
  void completeFirst(int count) {
    Achievements achievements(morvane::AchievementDataService::instance());
    for (int i = 0; i < count; ++i) {
      achievements.achievements[i].progress = achievements.achievements[i].data->goal;
    }
    root_->achievementsStore().updateAchievements(achievements);
  }

 private slots:
  // Runs once, before the first init(). The file system and scheduler are process-wide settings
  // that the stores work through, so they are put in place before any store is made. `files_` is
  // kept so that tests can turn `full` on and off while the service uses the same object.
  void initTestCase() {
    QVERIFY(dataDir_.isValid());
    setUpApplication(QStringLiteral(MORVANE_TEST_FONT_DIR));
    files_ = std::make_shared<FillableFileSystem>(dataDir_.path().toStdString());
    PlayerSaveService::setFileSystem(files_);
    setCurrentScheduler(&scheduler_);
  }

  // The switches are reset first because their objects outlive a test: a disk left full by a
  // failed test would otherwise fail the next one. The window manager is set before the options
  // are updated, since applying options sends requests to it.
  void init() {
    files_->full = false;
    windowManager_.refuse = false;
    windowManager_.delayMs = 0;
    root_ = std::make_unique<RootRoute>(nullptr);
    root_->setWindowManager(&windowManager_);
    // Without the slides every control is in place from the first frame.
    run(root_->optionsStore().updateOptions(Options().copyWith({.screenTransitions = false})));
    engine_ = std::make_unique<QQmlEngine>();
    setUpEngine(*engine_);
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(1920, 1080);
    window_->show();
    // Clicks and polishing depend on a window that is really shown, so no test body starts before
    // it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // The screen goes first, while the stores it shows and the engine its bindings run in still
  // exist. The last run of the scheduler lets tasks that were still waiting come to an end here
  // and not in the middle of the next test.
  void cleanup() {
    close();
    window_.reset();
    root_.reset();
    engine_.reset();
    scheduler_.run();
  }

  // The scheduler is a member of this fixture, so the global pointer to it is cleared before the
  // fixture goes, and the frames of spawned tasks are freed.
  void cleanupTestCase() {
    setCurrentScheduler(nullptr);
    destroySpawnedTasks();
  }

  // Whatever fails, the edit stays on the screen and the screen says why.
  // A profile that was not written can be written again once there is room.
  void aFailedSaveKeepsTheEditAndSaysWhy_data() {
    // A save has two steps, fitting the window and then writing the file. `applied` says on which
    // side of the first one the failure falls: a full disk is met after the options took effect, a
    // refusing window before.
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<bool>("windowRefuses");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("applied");
    QTest::newRow("full disk") << true << false
                               << "Your profile could not be saved: filesystem error: cannot "
                                  "write: No space left on device"
                               << true;
    QTest::newRow("window refuses")
        << false << true
        << "Your options could not be applied, so nothing was saved: the window manager said no"
        << false;
  }
  void aFailedSaveKeepsTheEditAndSaysWhy() {
    QFETCH(bool, diskFull);
    QFETCH(bool, windowRefuses);
    QFETCH(QString, error);
    QFETCH(bool, applied);
    // Written while there is still room, so `before` holds a valid profile that the failed save
    // must leave as it is.
    run(root_->playerSaveStore().createSave("Ada"));
    const QString before = savedText();
    QVERIFY(!before.isEmpty());

    open("OptionsScreen");
    auto* form = screen_->property("form").value<OptionsFormModel*>();
    QVERIFY(form);
    form->setMusicVolume(0.3);
    // The faults are switched on after the profile was created and the screen opened, so the click
    // on Save is the first thing to meet them.
    files_->full = diskFull;
    windowManager_.refuse = windowRefuses;
    click(find(QStringLiteral("saveButton")));
    scheduler_.run();

    QVERIFY2(form->error().startsWith(error), qPrintable(form->error()));
    auto* note = find(QStringLiteral("errorNote"));
    QVERIFY(note->isVisible());
    QCOMPARE(find(QStringLiteral("errorText"))->property("text").toString(), form->error());
    QCOMPARE(find(QStringLiteral("musicVolumeSlider"))->property("value").toDouble(), 0.3);
    // 0.75 is the volume before the edit. With a full disk the store and the profile in memory
    // both move on to 0.3 while the file stays behind; with a refusal both keep 0.75 and just the
    // form holds 0.3.
    QCOMPARE(root_->optionsStore().options().musicVolume, applied ? 0.3 : 0.75);
    QCOMPARE(savedText(), before);
    QCOMPARE(root_->playerSaveStore().playerSave()->options.musicVolume, applied ? 0.3 : 0.75);
    // Unapplied, the edit is still there to save; applied, writing is what is left.
    QCOMPARE(active(find(QStringLiteral("saveButton"))), !applied);
    auto* retry = find(QStringLiteral("retryButton"));
    QCOMPARE(retry->isVisible(), applied);

    files_->full = false;
    windowManager_.refuse = false;
    // Retry writes the profile that is already applied. After a refusal nothing was applied, so
    // Save has to go through both steps again. Either way 0.3 ends up on the disk.
    click(applied ? retry : find(QStringLiteral("saveButton")));
    scheduler_.run();
    QCOMPARE(form->error(), QString());
    QVERIFY(!note->isVisible());
    QCOMPARE(savedMusicVolume(), 0.3);
  }

  // The palette is chosen on the options screen and, once saved, every view
  // follows it at once: QML's `Colors`, and the models that hand out colours
  // of their own (a piece kind's picture); reset brings the standard back.
  void aSavedPaletteRecoloursTheViewsAtOnce() {
    run(root_->playerSaveStore().createSave("Ada"));
    // Two properties bound to `Colors`, belonging to no screen. The object is created once and
    // read before and after the save, so a changed value means that the binding itself was
    // evaluated again.
    QQmlComponent probe(engine_.get());
    probe.setData(
        "import QtQuick\nimport Morvane\n"
        "QtObject { property color accent: Colors.accent; "
        "property color enemy: Colors.enemy }",
        QUrl());
    std::unique_ptr<QObject> colours(probe.create());
    QVERIFY2(colours, qPrintable(probe.errorString()));
    QCOMPARE(colours->property("accent").value<QColor>(), QColor(0xFF067FD0));
    auto* enemyKind = PieceKindModel::of(morvane::PieceDataService::instance().enemyPieces.front());
    const QVariant standardPicture = enemyKind->graphic();
    // Counts notifications from here on. One save must give exactly one, so a palette applied
    // twice would show up as well as one not applied.
    QSignalSpy recoloured(enemyKind, &PieceKindModel::looksChanged);

    open("OptionsScreen");
    auto* form = screen_->property("form").value<OptionsFormModel*>();
    // The form lists three palettes; index 1 is the colour-blind safe one. choose() changes the
    // form alone, which the check on the root's palette confirms before Save is pressed.
    QCOMPARE(form->colours()->rowCount(), 3);
    form->colours()->choose(1);
    QVERIFY2(root_->palette()->palette() == ColourPalette::standard, "nothing before a save");
    click(find(QStringLiteral("saveButton")));
    scheduler_.run();

    QVERIFY(root_->optionsStore().options().colours == ColourPalette::colourBlindSafe);
    // The file holds the palette by name and not by its index.
    QVERIFY(savedText().contains(R"("colours":"colourBlindSafe")"));
    QCOMPARE(colours->property("accent").value<QColor>(), QColor(0xFF0072B2));
    QCOMPARE(colours->property("enemy").value<QColor>(), QColor(0xFFD55E00));
    QCOMPARE(recoloured.count(), 1);
    QVERIFY(enemyKind->graphic() != standardPicture);
    // The picture is a list of shapes, each a map. The first shape's colour is the same D55E00
    // that `Colors.enemy` now gives, so model and QML agree on the palette.
    QCOMPARE(enemyKind->graphic().toList().front().toMap().value("color").toString(),
             QStringLiteral("#FFD55E00"));

    // Save is not pressed after this: the reset button applies the standard options by itself. The
    // picture must equal the one taken at the start.
    click(find(QStringLiteral("resetButton")));
    scheduler_.run();
    QCOMPARE(colours->property("accent").value<QColor>(), QColor(0xFF067FD0));
    QCOMPARE(enemyKind->graphic(), standardPicture);
  }

  // Wherever a write fails (the name given on the intro page, a round's
  // statistics after game over) the player is told over every screen, and
  // stays told until a write goes through; the profile in memory stays whole.
  void aFailedWriteStaysInViewUntilAWriteGoesThrough() {
    // May be empty or hold a profile from an earlier test. What counts is that the failing writes
    // below leave it unchanged.
    const QString before = savedText();
    // The disk is full before the profile exists, so its very first write fails. "Grace" is then
    // in memory and not in the file.
    files_->full = true;
    run(root_->playerSaveStore().createSave("Grace"));
    QCOMPARE(root_->playerSaveStore().playerSave()->playerName, std::string("Grace"));
    QCOMPARE(savedText(), before);

    // The notice belongs to the overlay, so it is looked for there and not on the options screen,
    // which has an error note of its own.
    open("RootOverlay");
    settle();
    auto* notice = find(QStringLiteral("writeNotice"));
    QVERIFY(notice && notice->property("active").toBool());
    QVERIFY2(find(QStringLiteral("writeNoticeText"))
                 ->property("text")
                 .toString()
                 .startsWith("Your profile could not be saved: filesystem error: cannot write: "
                             "No space left on device"),
             "the notice says why");

    // Still no room: the notice stays.
    click(find(QStringLiteral("writeRetryButton")));
    scheduler_.run();
    QVERIFY(notice->property("active").toBool());
    QCOMPARE(savedText(), before);

    files_->full = false;
    click(find(QStringLiteral("writeRetryButton")));
    scheduler_.run();
    QVERIFY(!notice->property("active").toBool());
    QCOMPARE(
        PlayerSave::decode(savedText().toStdString(), morvane::AchievementDataService::instance())
            .playerName,
        std::string("Grace"));
  }

  // Leaving while the window is still being fitted does not stop the save.
  void leavingDuringASaveStillWritesTheProfile() {
    run(root_->playerSaveStore().createSave("Ada"));
    open("OptionsScreen");
    auto* form = screen_->property("form").value<OptionsFormModel*>();
    // Set after the profile was created, so the save is the request that waits. save() returns
    // while the window request is pending, and the volume is still 0.75 in the store.
    windowManager_.delayMs = 10;
    form->setMusicVolume(0.4);
    form->save();
    QCOMPARE(root_->optionsStore().options().musicVolume, 0.75);
    // Deletes the screen in the middle of the save, so `form` is not used from here on. The run
    // that follows lets the 10 ms pass, and the save has to finish without the screen.
    close();
    scheduler_.run();
    QCOMPARE(root_->optionsStore().options().musicVolume, 0.4);
    QCOMPARE(savedMusicVolume(), 0.4);
  }

  void aFreshProfileShowsNothingYet() {
    open("StatisticsScreen");
    // The best round has 8 lines and the totals have 10: rounds won and rounds played make sense
    // as totals, not as figures of a single round.
    for (const char* surface : {"bestRoundSurface", "cumulativeSurface"}) {
      auto* lines = find(QString::fromUtf8(surface))->property("lines").value<KeyedListModel*>();
      QVERIFY(lines);
      QCOMPARE(lines->count(), QString::fromUtf8(surface) == "bestRoundSurface" ? 8 : 10);
      for (int i = 0; i < lines->count(); ++i) QCOMPARE(lines->get(i)["value"].toLongLong(), 0);
    }
    auto* entry = find(QStringLiteral("entry_roundsPlayed"));
    QVERIFY(entry);
    QCOMPARE(find(QStringLiteral("value"), entry)->property("text").toString(),
             QStringLiteral("0"));
    QVERIFY(
        !find(QStringLiteral("bestRoundSurface"))->findChild<QQuickItem*>("entry_roundsPlayed"));
    for (const char* graph : {"pieceUsageGraph", "effectUsageGraph"}) {
      QCOMPARE(find(QString::fromUtf8(graph))->property("segments").toList().size(), 0);
    }
    close();

    open("AchievementsScreen");
    auto* list = screen_->property("achievements").value<AchievementListModel*>();
    QCOMPARE(list->count(), 19);
    QCOMPARE(find(QStringLiteral("completionBar"))->property("text").toString(),
             QStringLiteral("0%"));
    // With no progress, every tile in the list must be grey and carry no mark for a new
    // achievement.
    for (int i = 0; i < list->count(); ++i) {
      const auto title = list->get(i)["title"].toString();
      auto* tile = find(QStringLiteral("tile_") + title);
      QVERIFY2(tile, qPrintable(title));
      QVERIFY(!find(QStringLiteral("newMark"), tile)->isVisible());
      QCOMPARE(
          find(QStringLiteral("tileButton"), tile)->property("foregroundColor").value<QColor>(),
          QColor::fromRgba(0xFF777777));
    }
    // The details come into being when a tile is picked, so they are absent and not merely hidden.
    QVERIFY(!find(QStringLiteral("detailsSurface")));
  }

  // Each line shows its own counter: every counter holds a different number.
  void linesShowTheirCountersInTheRecordsOrder() {
    Statistics best;
    Statistics total;
    // Pointers to members in the order of the lines on the screen, so counter i belongs to line i.
    // The best round gets 1 to 10 and the totals 100 to 109; two swapped lines, or a surface
    // showing the other record, would give a wrong number. The 9 and 10 do not appear, as the best
    // round has no lines for the last two counters.
    std::int64_t Statistics::*const counters[] = {
        &Statistics::turnsSurvived, &Statistics::piecesKilled, &Statistics::piecesBought,
        &Statistics::piecesLost,    &Statistics::damageDealt,  &Statistics::damageTaken,
        &Statistics::pawnsGained,   &Statistics::pawnsSpent,   &Statistics::roundsWon,
        &Statistics::roundsPlayed};
    for (int i = 0; i < 10; ++i) {
      best.*counters[i] = i + 1;
      total.*counters[i] = 100 + i;
    }
    root_->statisticsStore().updateBestRoundStatistics(std::make_shared<Statistics>(best));
    root_->statisticsStore().updateCumulativeStatistics(std::make_shared<Statistics>(total));
    open("StatisticsScreen");
    // Reads the model anew at each call, so the same helper shows the change made after the screen
    // was opened.
    const auto lines = [&](const char* surface) {
      QStringList shown;
      auto* model = find(QString::fromUtf8(surface))->property("lines").value<KeyedListModel*>();
      for (int i = 0; i < model->count(); ++i) {
        shown.append(model->get(i)["label"].toString() + ' ' + model->get(i)["value"].toString());
      }
      return shown;
    };
    QCOMPARE(lines("bestRoundSurface"),
             QStringList({"Most turns survived: 1", "Most pieces killed: 2",
                          "Most pieces bought: 3", "Most pieces lost: 4", "Damage dealt: 5",
                          "Damage taken: 6", "Pawns gained: 7", "Pawns spent: 8"}));
    QCOMPARE(lines("cumulativeSurface"),
             QStringList({"Turns survived: 100", "Pieces killed: 101", "Pieces bought: 102",
                          "Pieces lost: 103", "Damage dealt: 104", "Damage taken: 105",
                          "Pawns gained: 106", "Pawns spent: 107", "Rounds won: 108",
                          "Rounds played: 109"}));

    // A later change reaches the screen.
    root_->statisticsStore().incrementRoundsPlayed();
    // 109 plus the round just counted. The model is right at once; the text drawn from it is read
    // after settle().
    QCOMPARE(lines("cumulativeSurface").last(), QStringLiteral("Rounds played: 110"));
    settle();
    auto* entry = find(QStringLiteral("entry_roundsPlayed"));
    QCOMPARE(find(QStringLiteral("value"), entry)->property("text").toString(), "110");
  }

  // The game-over page's eight lines in the record's order, each a record
  // only when strictly above the best round; losses count as records too.
  void gameOverLinesMarkWhatBeatsTheBestRound_data() {
    QTest::addColumn<QVariantMap>("round");
    QTest::addColumn<QVariantMap>("best");
    QTest::addColumn<QStringList>("records");
    // Five of the eight figures. The three left out, and everything missing from an empty best
    // round, count as zero.
    const QVariantMap round{{"turnsSurvived", 4},
                            {"piecesBought", 2},
                            {"piecesLost", 1},
                            {"damageTaken", 7},
                            {"pawnsGained", 12}};
    QTest::newRow("first round: every figure above zero")
        << round << QVariantMap()
        << QStringList{"turnsSurvived", "piecesBought", "piecesLost", "damageTaken", "pawnsGained"};
    QTest::newRow("equal to the best: none") << round << round << QStringList{};
    // Turns 4 over 3 and pieces lost 1 over 0 are marked. Pieces bought 2 and pawns gained 12
    // equal the best and damage taken 7 is below 8, so they are not.
    QTest::newRow("one above, one equal, one below") << round
                                                     << QVariantMap{{"turnsSurvived", 3},
                                                                    {"piecesBought", 2},
                                                                    {"piecesLost", 0},
                                                                    {"damageTaken", 8},
                                                                    {"pawnsGained", 12}}
                                                     << QStringList{"turnsSurvived", "piecesLost"};
  }
  void gameOverLinesMarkWhatBeatsTheBestRound() {
    QFETCH(QVariantMap, round);
    QFETCH(QVariantMap, best);
    QFETCH(QStringList, records);
    // The model is tested on its own, without a screen. The round and the best are set separately,
    // and the marks come from comparing them.
    GameOverLinesModel lines;
    lines.setRound(round);
    lines.setBest(best);
    QStringList shown;
    QStringList marked;
    for (int i = 0; i < lines.count(); ++i) {
      const QVariantMap line = lines.get(i);
      shown.append(line["label"].toString() + ' ' + line["value"].toString());
      if (line["newHigh"].toBool()) marked.append(line["key"].toString());
    }
    const auto figure = [&](const char* key) { return round.value(key).toString(); };
    QCOMPARE(shown, QStringList({"Turns survived: " + figure("turnsSurvived"), "Pieces killed: 0",
                                 "Pieces bought: " + figure("piecesBought"),
                                 "Pieces lost: " + figure("piecesLost"), "Damage dealt: 0",
                                 "Damage taken: " + figure("damageTaken"),
                                 "Pawns gained: " + figure("pawnsGained"), "Pawns spent: 0"}));
    QCOMPARE(marked, records);

    // A new best round, as the merge makes it, takes the marks away.
    lines.setBest(round);
    // Once the best equals the round nothing is strictly above it, so the marks must be
    // recalculated when the best changes and not just when the round does.
    for (int i = 0; i < lines.count(); ++i) QVERIFY(!lines.get(i)["newHigh"].toBool());
  }

  // However a round ends, won, lost or abandoned, the profile's history gets
  // it once, with the seed it was played with; a round left unfinished is no
  // round of the history.
  void aRoundThatEndsIsRecordedOnceWithItsSeed() {
    run(root_->playerSaveStore().createSave("Ada"));
    // Refers to the history inside the live profile, so later records show up in it without being
    // fetched again. This holds as long as the test creates no other profile.
    const RunHistory& history = root_->playerSaveStore().playerSave()->runHistory;

    auto typed = std::make_unique<GameRouteState>();
    // The seed is given before start(), which draws the round's seed from it. The text shown must
    // be the number that was typed.
    typed->setSeed(4242);
    typed->start();
    scheduler_.run();
    QCOMPARE(typed->roundSeedText(), QStringLiteral("4242"));
    typed->pause();
    scheduler_.run();
    typed->abandon();
    scheduler_.run();
    QCOMPARE(typed->metaState(), QStringLiteral("lost"));
    // More notifications of the finished round record nothing more.
    typed->pause();
    typed->back();
    scheduler_.run();
    // Abandoning ends the round in the state "lost", so the record has `won` false and `abandoned`
    // true. No turn was played, hence zero turns and an empty favourite piece.
    QCOMPARE(history.size(), std::size_t(1));
    QCOMPARE(history.records()[0].seed, std::int64_t(4242));
    QVERIFY(!history.records()[0].won);
    QVERIFY(history.records()[0].abandoned);
    QCOMPARE(history.records()[0].turnsSurvived, std::int64_t(0));
    QVERIFY(history.records()[0].favoritePiece.empty());

    auto unpredictable = std::make_unique<GameRouteState>();
    unpredictable->start();
    scheduler_.run();
    // No seed was set, so the round chose one and the test learns it from the text shown. The
    // record must hold that same number for the round to be playable again.
    const QString shown = unpredictable->roundSeedText();
    QVERIFY(!shown.isEmpty());
    unpredictable->meta().win();
    // Checked without running the scheduler: the record is made during win() itself. The new round
    // is at index 0, as the history keeps the newest first.
    QCOMPARE(history.size(), std::size_t(2));
    QCOMPARE(QString::number(history.records()[0].seed), shown);
    QVERIFY(history.records()[0].won);
    QVERIFY(!history.records()[0].abandoned);

    auto unfinished = std::make_unique<GameRouteState>();
    unfinished->start();
    scheduler_.run();
    // Destroys the route in the middle of its round. The count must stay at 2 even after waiting
    // tasks have run.
    unfinished.reset();
    scheduler_.run();
    QCOMPARE(history.size(), std::size_t(2));

    // Written with the profile's next save.
    run(root_->playerSaveStore().save());
    QVERIFY(
        PlayerSave::decode(savedText().toStdString(), morvane::AchievementDataService::instance())
            .runHistory == history);
  }

  // Each round on one line, newest first: what the list model says and what
  // the screen draws from it.
  void theStatisticsScreenListsTheRounds() {
    run(root_->playerSaveStore().createSave("Ada"));
    open("StatisticsScreen");
    QVERIFY(find(QStringLiteral("emptyHistory"))->isVisible());
    QVERIFY(!find(QStringLiteral("historyHeader"))->isVisible());
    close();

    using namespace std::chrono;
    // Builds a wall-clock time, 18:01:09 for at(1), with no time zone involved, so the expected
    // text is the same on any machine. The nine seconds show that the list cuts the time at the
    // minute.
    const auto at = [](int minute) {
      return LocalDateTime{local_days{year{2025} / 3 / 14}.time_since_epoch()} + hours{18} +
             minutes{minute} + seconds{9};
    };
    auto& profile = root_->playerSaveStore();
    // Recorded from oldest to newest, the reverse of the order on the screen. The values are time,
    // seed, won, abandoned, turns survived, pieces killed and favourite piece. The three rounds
    // cover each outcome, a missing piece and a piece name the game does not know.
    profile.recordRun({at(1), 77, false, true, 3, 1, "", {}, {}});
    // The seed is the largest signed 32-bit number; it has to come out with its digits intact and
    // without separators.
    profile.recordRun({at(2), 2147483647, true, false, 26, 57, "Castle", {}, {}});
    profile.recordRun({at(3), 5, false, false, 9, 12, "Unheard-of", {}, {}});

    open("StatisticsScreen");
    auto* list =
        find(QStringLiteral("runHistorySurface"))->property("history").value<RunHistoryModel*>();
    QVERIFY(list);
    QCOMPARE(list->count(), 3);
    // Turns a row into plain texts to compare in one go. The piece's kind is reduced to whether
    // there is one, since a pointer has no fixed text.
    const auto row = [&](int i) {
      const QVariantMap r = list->get(i);
      return QStringList{r["date"].toString(),
                         r["seed"].toString(),
                         r["outcome"].toString(),
                         r["turnsSurvived"].toString(),
                         r["piecesKilled"].toString(),
                         r["pieceName"].toString(),
                         r["piece"].value<PieceKindModel*>() ? "kind" : "no kind"};
    };
    // An unknown piece keeps its recorded name but has no kind to draw. An empty name is shown as
    // "None" and has no kind either.
    QCOMPARE(row(0),
             (QStringList{"2025-03-14 18:03", "5", "Lost", "9", "12", "Unheard-of", "no kind"}));
    QCOMPARE(row(1),
             (QStringList{"2025-03-14 18:02", "2147483647", "Won", "26", "57", "Castle", "kind"}));
    QCOMPARE(row(2),
             (QStringList{"2025-03-14 18:01", "77", "Abandoned", "3", "1", "None", "no kind"}));

    QVERIFY(!find(QStringLiteral("emptyHistory"))->isVisible());
    settle();
    // Row names count from zero at the top, so this is the won round in the middle.
    auto* won = find(QStringLiteral("historyRow_1"));
    QVERIFY(won);
    QCOMPARE(find(QStringLiteral("pieceName"), won)->property("text").toString(), "Castle");
    QCOMPARE(find(QStringLiteral("seed"), won)->property("text").toString(), "2147483647");
    QCOMPARE(find(QStringLiteral("turnsSurvived"), won)->property("text").toString(), "26");

    // A round that ends while the screen is open comes in at the top.
    profile.recordRun({at(4), 6, true, false, 26, 30, "Rook", {}, {}});
    // The list read earlier is still the one in use: it grows in place and the older rounds move
    // down by one.
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->get(0)["seed"].toString(), QStringLiteral("6"));
    QCOMPARE(list->get(1)["seed"].toString(), QStringLiteral("5"));

    // Its seed can be copied, to be typed for "New Round".
    QGuiApplication::clipboard()->clear();
    settle();
    // After that move, row 1 is the round with seed 5. The clipboard was emptied before, so the
    // text can come from this click alone.
    click(find(QStringLiteral("copySeed"), find(QStringLiteral("historyRow_1"))));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
  }

  // Percentages are cut and not rounded: 18 of 19 is 94.7, shown as 94%, where rounding would give
  // 95%. The blue text colour is kept for the full 19.
  void completionCountsWholePercentsDown_data() {
    QTest::addColumn<int>("complete");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("none") << 0 << "0%" << QColor::fromRgba(0xFF2A2A2A);
    QTest::newRow("5 of 19 is 26.3") << 5 << "26%" << QColor::fromRgba(0xFF2A2A2A);
    QTest::newRow("18 of 19 is not 100") << 18 << "94%" << QColor::fromRgba(0xFF2A2A2A);
    QTest::newRow("all") << 19 << "100%" << QColor::fromRgba(0xFF067FD0);
  }
  void completionCountsWholePercentsDown() {
    QFETCH(int, complete);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    completeFirst(complete);
    open("AchievementsScreen");
    auto* bar = find(QStringLiteral("completionBar"));
    QCOMPARE(bar->property("text").toString(), text);
    QCOMPARE(bar->property("textColor").value<QColor>(), color);
    // The bar's length uses the exact share, about 0.263 for 5 of 19, while its text says 26%.
    QCOMPARE(bar->property("fraction").toDouble(), complete / 19.0);
  }

  void pressingANewAchievementClearsItsMark() {
    // One lost round is enough for "Get up again". The event is just noted here; the next call
    // works out the progress from it, so the order matters.
    root_->achievementsStore().addRoundGameEvent(std::make_shared<GameLoseEvent>());
    root_->achievementsStore().updateRoundAchievementsProgress();
    open("AchievementsScreen");
    auto* tile = find(QStringLiteral("tile_Get up again"));
    QVERIFY(find(QStringLiteral("newMark"), tile)->isVisible());
    QVERIFY(find(QStringLiteral("newPatch"), tile)->isVisible());
    QVERIFY(!find(QStringLiteral("newMark"), find(QStringLiteral("tile_Novice")))->isVisible());

    click(find(QStringLiteral("tileButton"), tile));
    QVERIFY(!find(QStringLiteral("newMark"), tile)->isVisible());
    // The mark is cleared in the store and not just on the tile, which is why it stays away when
    // the screen is opened again.
    QVERIFY(!root_->achievementsStore().achievements().achievements[0].isNew);
    QVERIFY(find(QStringLiteral("tileButton"), tile)->property("selected").toBool());
    auto* details = find(QStringLiteral("detailsSurface"));
    QVERIFY(details);
    auto* status = find(QStringLiteral("status"), details);
    QVERIFY(status->isVisible());
    QCOMPARE(status->property("text").toString(), QStringLiteral("Achieved"));
    QCOMPARE(status->property("color").value<QColor>(), QColor::fromRgba(0xFF067FD0));
    QVERIFY(!find(QStringLiteral("statusBar"), details)->isVisible());

    // Seen stays seen on the next visit, and the pick is forgotten.
    close();
    open("AchievementsScreen");
    // The earlier tile was deleted with its screen, so the pointer has to be looked up afresh.
    tile = find(QStringLiteral("tile_Get up again"));
    QVERIFY(!find(QStringLiteral("newMark"), tile)->isVisible());
    QVERIFY(!find(QStringLiteral("detailsSurface")));

    // A second press on the picked tile puts the details away.
    click(find(QStringLiteral("tileButton"), tile));
    QVERIFY(find(QStringLiteral("detailsSurface")));
    click(find(QStringLiteral("tileButton"), tile));
    QVERIFY(!find(QStringLiteral("detailsSurface")));
  }

  // One-off achievements say whether they are done; the others count up.
  void detailsShowProgressTowardsTheGoal_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    // 120 of 300 is the share 0.4. The one-off row has no bar, so its fraction is there to fill
    // the column and is not compared.
    QTest::newRow("counting") << "Strongman" << 120 << true << 0.4 << "120 / 300"
                              << QColor::fromRgba(0xFF2A2A2A);
    QTest::newRow("counted") << "Strongman" << 300 << true << 1.0 << "300 / 300"
                             << QColor::fromRgba(0xFF067FD0);
    QTest::newRow("one-off, not yet")
        << "Hunter king" << 0 << false << 0.0 << "Not achieved" << QColor::fromRgba(0xFF777777);
  }
  void detailsShowProgressTowardsTheGoal() {
    QFETCH(QString, title);
    QFETCH(int, progress);
    QFETCH(bool, bar);
    QFETCH(double, fraction);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    Achievements achievements(morvane::AchievementDataService::instance());
    for (auto& a : achievements.achievements) {
      if (QString::fromStdString(a.data->title) == title) a.progress = progress;
    }
    root_->achievementsStore().updateAchievements(achievements);
    open("AchievementsScreen");
    click(find(QStringLiteral("tileButton"), find(QStringLiteral("tile_") + title)));
    auto* details = find(QStringLiteral("detailsSurface"));
    QVERIFY(details);
    QCOMPARE(find(QStringLiteral("title"), details)->property("text").toString(), title);
    // The two ways to show progress exclude each other, so the test checks that one is visible and
    // the other is not.
    const QString shownName = bar ? QStringLiteral("statusBar") : QStringLiteral("status");
    const QString hiddenName = bar ? QStringLiteral("status") : QStringLiteral("statusBar");
    auto* shown = find(shownName, details);
    QVERIFY(shown->isVisible());
    QVERIFY(!find(hiddenName, details)->isVisible());
    QCOMPARE(shown->property("text").toString(), text);
    // The bar and the plain status text name their text colour differently.
    const char* colorProperty = bar ? "textColor" : "color";
    QCOMPARE(shown->property(colorProperty).value<QColor>(), color);
    if (bar) QCOMPARE(shown->property("fraction").toDouble(), fraction);
  }
};

// The application object is made before the fixture and destroyed after it, as the windows and
// clipboard used by the tests need it. The result is zero when no test failed, which is what a
// test runner looks at.
int main(int argc, char* argv[]) {
  prepareProcess();
  QGuiApplication app(argc, argv);
  ProfileScreensTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "profile_screens_test.moc"
