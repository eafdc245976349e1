// The round kept beside the profile, brought back through the game route, and
// a finished round watched through it at skip speed, all on the virtual clock
// with real files.

#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sstream>

#include "async/spawn.h"
#include "data/pieces/king_and_boss.h"
#include "game_headers.h"
#include "models/daily_round.h"
#include "models/effect.h"
#include "models/effect_data.h"
#include "models/player_save.h"
#include "ports/local_file_system.h"
#include "ports/playback_scheduler.h"
#include "ports/virtual_scheduler.h"
#include "providers/command_replay.h"
#include "providers/player_save_provider.h"
#include "providers/statistics_provider.h"
#include "root_route.h"
#include "routes/game_route_state.h"
#include "services/achievement_data_service.h"
#include "services/kept_round_service.h"
#include "services/player_save_service.h"
#include "utils/logger.h"
#include "view_models/game_screen_state.h"
#include "view_models/keyed_list_model.h"
#include "view_models/playback_model.h"
#include "view_models/round_files_model.h"

namespace morvane::app {

using Mode = GameRouteState::Mode;

class QuietSink final : public LogSink {
 public:
  void write(const LogRecord&) override {}
};

// What tells two rounds apart on screen: the board, its pieces' health,
// shields and effects, the shop, the inventory, the pawns and the turn.
std::string fingerprint(GameProvider& game) {
  const GameState& s = game.gameState();
  std::ostringstream out;
  out << "turn " << s.turnIndex << " pawns " << s.pawns << " canPlace " << s.canPlace << "\n";
  for (const auto& p : s.board.pieces) {
    out << p->data->name << "@" << p->coord.toString() << " hp " << p->hp << " shield "
        << p->shield;
    for (const auto& e : p->effects) out << " " << e->data->name << "x" << e->strength;
    out << "\n";
  }
  for (const auto bar : {Command::Bar::shop, Command::Bar::inventory}) {
    for (int slot = 0; slot < 6; ++slot) {
      const auto p = game.slotPiece(bar, slot);
      out << (bar == Command::Bar::shop ? "shop " : "inventory ") << (p ? p->data->name : "-")
          << "\n";
    }
  }
  return out.str();
}

class RoundFilesTest : public QObject {
  Q_OBJECT

  QTemporaryDir dataDir_;
  VirtualScheduler clock_;
  QuietSink quiet_;
  std::unique_ptr<RootRoute> root_;

  RoundFilesModel& rounds() { return *root_->rounds(); }
  KeptRoundService& files() { return *rounds().service(); }

  std::unique_ptr<GameRouteState> startRoute(Mode mode, qint64 seed = -1) {
    auto route = std::make_unique<GameRouteState>();
    route->setMode(mode);
    if (seed >= 0) route->setSeed(seed);
    route->start();
    clock_.run();
    return route;
  }

  // Buys the first piece the shop offers into the inventory (a piece on the
  // board could end the round early).
  bool buyFromTheShop(GameRouteState& route) {
    GameProvider& game = route.game();
    for (int slot = 0; slot < 5; ++slot) {
      for (int to = 0; to < 2; ++to) {
        const Command buy = Command::addPieceToInventory(Command::Bar::shop, slot, to);
        if (!game.canIssue(buy)) continue;
        spawn(game.issue(buy));
        clock_.run();
        return true;
      }
    }
    return false;
  }

  // Places what the shop offers, then begins the turn, `turns` times.
  void play(GameRouteState& route, int turns) {
    for (int t = 0; t < turns && !route.finished(); ++t) {
      buyFromTheShop(route);
      if (!route.screen()->canBeginTurn()) break;
      route.screen()->beginTurn();
      clock_.run();
    }
  }

 private slots:
  void initTestCase() {
    QVERIFY(dataDir_.isValid());
    Logger::setSink(&quiet_);
    setCurrentScheduler(&clock_);
    PlayerSaveService::setFileSystem(
        std::make_shared<LocalFileSystem>(dataDir_.path().toStdString()));
  }

  void init() {
    root_ = std::make_unique<RootRoute>(nullptr);
    rounds().load();
    clock_.run();
    QVERIFY(rounds().service());
  }

  void cleanup() {
    root_.reset();
    clock_.run();
    // Each test starts with no kept round and no replay.
    QDir(dataDir_.filePath(QStringLiteral("saves"))).removeRecursively();
  }
  void cleanupTestCase() {
    setCurrentScheduler(nullptr);
    destroySpawnedTasks();
    Logger::setSink(nullptr);
  }

  // A round left at any moment comes back through "Continue" as it stood,
  // with its figures counted once, and is kept on as it is played on.
  void continueBringsTheRoundBack() {
    std::string before;
    std::shared_ptr<const Statistics> settled;
    {
      auto route = startRoute(Mode::NewRound, 38);
      play(*route, 2);
      QVERIFY(!route->finished());
      before = fingerprint(route->game());
      settled = root_->statisticsStore().settledCumulativeStatistics();
      // The round is left without an end (the process goes).
    }
    // A new start: the profile as the last save wrote it, the kept round on disk.
    root_ = std::make_unique<RootRoute>(nullptr);
    root_->statisticsStore().updateCumulativeStatistics(std::make_shared<Statistics>(*settled));
    rounds().load();
    clock_.run();
    QVERIFY(rounds().hasKept());
    QCOMPARE(rounds().keptTurn(), 2);

    auto route = startRoute(Mode::ContinueRound);
    QCOMPARE(route->metaState(), QStringLiteral("idle"));
    QCOMPARE(fingerprint(route->game()), before);
    QCOMPARE(route->game().commandLog().size(), rounds().kept()->log.size());
    // Every figure of the round counted once: the cumulative record is the
    // profile's plus the round's.
    StatisticsProvider& statistics = root_->statisticsStore();
    QCOMPARE(*statistics.settledCumulativeStatistics(), *settled);
    QCOMPARE(statistics.cumulativeStatistics()->without(*statistics.roundStatistics()), *settled);
    QCOMPARE(statistics.roundStatistics()->turnsSurvived, 2);

    // Undo on the continued round takes back only what this phase did.
    QVERIFY(!route->canUndo());
    const Statistics round = *statistics.roundStatistics();
    const auto steps = route->game().kingMoveCoords();
    QVERIFY(!steps.empty());
    spawn(route->game().issue(Command::moveKing(steps.front())));
    clock_.run();
    QVERIFY(fingerprint(route->game()) != before);
    QVERIFY(route->canUndo());
    QCOMPARE(route->undoTip(),
             QStringLiteral("Undo the last command of this planning phase (Ctrl+Z)"));
    route->undo();
    QCOMPARE(fingerprint(route->game()), before);
    QCOMPARE(*statistics.roundStatistics(), round);
    QCOMPARE(*statistics.settledCumulativeStatistics(), *settled);
    QVERIFY(!route->canUndo());
    // The file on disk follows the undo.
    QCOMPARE(files().loadKeptRound().index(), std::size_t{1});
    rounds().reload();
    QCOMPARE(rounds().kept()->log, route->game().commandLog());
  }

  // The daily round plays the seed of the day and is kept as daily.
  void theDailyRoundPlaysTheSeedOfTheDay() {
    auto route = startRoute(Mode::DailyRound);
    QCOMPARE(*route->game().gameState().roundSeed(), dailySeed(utcToday()));
    QVERIFY(buyFromTheShop(*route));
    rounds().reload();
    QCOMPARE(rounds().kept()->daily, std::optional<std::string>(dayText(utcToday())));
  }

  // A finished round leaves a replay, which the game route plays at skip
  // speed, refusing every command, to the end the round had.
  void aReplayPlaysToTheSameEnd() {
    std::string end;
    spawn(root_->playerSaveStore().createSave("Ada"));
    clock_.run();
    {
      auto route = startRoute(Mode::NewRound, 38);
      play(*route, 60);
      QVERIFY(route->finished());
      end = fingerprint(route->game());
    }
    QVERIFY(!rounds().hasKept());
    const auto replays = LocalFileSystem(files().replayFolder()).listFiles(files().replayFolder());
    QCOMPARE(replays.size(), std::size_t{1});
    const QString name = QString::fromStdString(replays.front().stem().string());
    // The run history offers it while the file is there.
    auto* history = qobject_cast<KeyedListModel*>(root_->newRunHistory(nullptr));
    std::unique_ptr<QObject> owner(history);
    QCOMPARE(history->count(), 1);
    QCOMPARE(history->get(0).value("replay").toString(), name);

    QSignalSpy watch(&rounds(), &RoundFilesModel::watchRequested);
    rounds().watch(name);
    QCOMPARE(watch.count(), 1);
    const auto cumulative = *root_->statisticsStore().cumulativeStatistics();
    auto route = std::make_unique<GameRouteState>();
    route->setMode(Mode::WatchReplay);
    route->playback()->cycle();  // 2x
    route->playback()->cycle();  // 4x
    route->playback()->cycle();  // skip
    route->start();
    clock_.run();
    QVERIFY(route->watching());
    QVERIFY(route->finished());
    QCOMPARE(fingerprint(route->game()), end);
    QVERIFY(!route->game().canIssue(Command::rerollShop()));
    QVERIFY(!route->screen()->offersTurn());
    // Watching counts nothing into the profile, and the game-over page shows
    // the watched round's own figures.
    QCOMPARE(*root_->statisticsStore().cumulativeStatistics(), cumulative);
    QVERIFY(route->roundFigures().value("turnsSurvived").toInt() > 0);
    route.reset();
    clock_.run();
    QCOMPARE(*root_->statisticsStore().cumulativeStatistics(), cumulative);

    // Gone (pruned, or removed by hand), it is no longer offered.
    std::filesystem::remove(replays.front());
    root_->playerSaveStore().notifyListeners();
    QCOMPARE(history->get(0).value("replay").toString(), QString());
  }

  // The moment a round ends it is on disk: the profile counts it and names
  // its replay before its kept file goes, with nothing left for the
  // game-over page's "Continue" to do (a kill there loses nothing).
  void aFinishedRoundIsOnDiskBeforeTheGameOverPageIsLeft() {
    spawn(root_->playerSaveStore().createSave("Ada"));
    clock_.run();
    auto route = startRoute(Mode::NewRound, 38);
    play(*route, 60);
    QVERIFY(route->finished());
    clock_.run();
    const std::string text =
        LocalFileSystem(dataDir_.path().toStdString())
            .readFile(dataDir_.filePath(QStringLiteral("saves/save")).toStdString(), 1 << 22);
    const PlayerSave onDisk = PlayerSave::decode(text, AchievementDataService::instance());
    QCOMPARE(onDisk.cumulativeStatistics->roundsPlayed, std::int64_t{1});
    QCOMPARE(onDisk.runHistory.size(), std::size_t{1});
    QVERIFY(files().hasReplay(onDisk.runHistory.records().front().replay));
    QCOMPARE(onDisk.bestRoundStatistics->turnsSurvived,
             route->roundFigures().value("turnsSurvived").toLongLong());
    QVERIFY(!std::filesystem::exists(files().keptRoundPath()));
  }

  // Quitting in the middle of a round's last turn: the route goes, the kept
  // round's log ends the round, and the menu records it then. Its figures
  // count once, not once from the live round and again from the replay.
  void aRoundQuitInItsLastTurnCountsOnce() {
    spawn(root_->playerSaveStore().createSave("Ada"));
    clock_.run();
    StatisticsProvider& statistics = root_->statisticsStore();
    const Statistics before = *statistics.cumulativeStatistics();
    std::vector<LoggedCommand> log;
    Statistics whole;
    {
      auto route = startRoute(Mode::NewRound, 38);
      play(*route, 60);
      QVERIFY(route->finished());
      log = route->game().commandLog();
      whole = *statistics.cumulativeStatistics();
    }
    QVERIFY(log.back().command.kind == Command::Kind::beginTurn);
    // As it stood before that round.
    statistics.updateCumulativeStatistics(std::make_shared<Statistics>(before));
    {
      auto route = startRoute(Mode::NewRound, 38);
      const std::vector<LoggedCommand> planned(log.begin(), log.end() - 1);
      replayCommands(route->game(), clock_, planned);
      route->screen()->beginTurn();
      clock_.advance(700);
      QVERIFY(!route->finished());
      QVERIFY(route->game().gameState().canPlace == false);
    }
    clock_.run();
    QVERIFY(!rounds().hasKept());
    QVERIFY2(*statistics.cumulativeStatistics() == whole,
             qPrintable(QString::fromStdString(statistics.cumulativeStatistics()->toJson().dump() +
                                               " != " + whole.toJson().dump())));
    QCOMPARE(*statistics.settledCumulativeStatistics(), whole);
  }

  // A round left in the middle of its last turn, before its end was
  // recorded, is recorded once when the menu next looks at the kept round:
  // never offered as a round to continue.
  void aKeptRoundThatEndsInItsLogIsRecordedOnce() {
    RoundRecord record;
    {
      auto route = startRoute(Mode::NewRound, 38);
      play(*route, 60);
      QVERIFY(route->finished());
      record.seed = *route->game().gameState().roundSeed();
      record.log = route->game().commandLog();
    }
    const auto replays = [&] {
      return LocalFileSystem(files().replayFolder()).listFiles(files().replayFolder()).size();
    };
    QCOMPARE(replays(), std::size_t{1});
    const auto played = root_->statisticsStore().cumulativeStatistics()->roundsPlayed;
    files().keepRound(record);
    rounds().reload();
    clock_.run();
    QVERIFY(!rounds().hasKept());
    QCOMPARE(root_->statisticsStore().cumulativeStatistics()->roundsPlayed, played + 1);
    QVERIFY(!std::filesystem::exists(files().keptRoundPath()));
    QCOMPARE(replays(), std::size_t{2});
  }

  // A kept round that cannot be read is moved aside and named on the menu.
  void aDamagedKeptRoundIsKeptAsideAndNamed() {
    LocalFileSystem(files().keptRoundPath().parent_path())
        .writeFileAtomically(files().keptRoundPath(), "{\"seed\": 1, \"commands\": [");
    rounds().reload();
    QVERIFY(!rounds().hasKept());
    QVERIFY2(rounds().notice().contains("round.json.unreadable-"), qPrintable(rounds().notice()));
    QVERIFY(!std::filesystem::exists(files().keptRoundPath()));
    rounds().dismissNotice();
    QCOMPARE(rounds().notice(), QString());
  }

  // "Watch" on a replay that cannot be played says why where it was pressed
  // (the run history), not later on the main menu; dismissed, it is gone.
  void aBrokenReplayIsNamedWhereItWasWatched() {
    std::filesystem::create_directories(files().replayFolder() / "20261216-140709-7.json");
    QSignalSpy watch(&rounds(), &RoundFilesModel::watchRequested);
    for (const char* name : {"20261216-140709-7", "20261216-140709-8", "../save"}) {
      rounds().watch(QString::fromLatin1(name));
      QVERIFY2(!rounds().watchError().isEmpty(), name);
    }
    QCOMPARE(watch.count(), 0);
    QCOMPARE(rounds().notice(), QString());
    rounds().dismissWatchError();
    QCOMPARE(rounds().watchError(), QString());
  }
};

}  // namespace morvane::app

QTEST_MAIN(morvane::app::RoundFilesTest)
#include "round_files_test.moc"
