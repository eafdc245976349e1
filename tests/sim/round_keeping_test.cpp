// A round brought back after a quit, a command taken back while planning, and
// a recorded round played on a clock at the playback speed: each must end
// where the unbroken round ends, with every figure counted once.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

#include "async/spawn.h"
#include "models/player_save.h"
#include "ports/local_file_system.h"
#include "ports/platform.h"
#include "ports/playback_scheduler.h"
#include "providers/command_replay.h"
#include "providers/lookahead_policy.h"
#include "providers/options_provider.h"
#include "providers/player_save_provider.h"
#include "providers/replay_driver.h"
#include "providers/round_keeper.h"
#include "providers/round_runner.h"
#include "services/achievement_data_service.h"
#include "services/kept_round_service.h"
#include "services/player_save_service.h"
#include "simulate.h"
#include "snapshot.h"
#include "utils/environment.h"
#include "utils/logger.h"

namespace morvane::sim {
namespace {

using Bar = Command::Bar;
using Block = GameProvider::UndoBlock;

// The profile's side of a round: its keepers, which outlive the sessions
// that play it.
struct Profile {
  StatisticsProvider statistics;
  AchievementsProvider achievements;

  // What a save writes and a later start loads: the settled records.
  void loadFrom(const Profile& saved) {
    statistics.updateCumulativeStatistics(
        std::make_shared<Statistics>(*saved.statistics.settledCumulativeStatistics()));
    statistics.updateBestRoundStatistics(
        std::make_shared<Statistics>(*saved.statistics.bestRoundStatistics()));
    achievements.updateAchievements(saved.achievements.achievements());
  }
  nlohmann::ordered_json figures() const {
    nlohmann::ordered_json progress = nlohmann::ordered_json::array();
    for (const auto& a : achievements.achievements().achievements) progress.push_back(a.progress);
    return {{"cumulative", statistics.settledCumulativeStatistics()->toJson()},
            {"achievements", progress}};
  }
};

// One session of play: a round on the virtual clock with its events signed.
struct Session : QuietLog {
  RoundRunner runner;
  EventSignature signature;
  Subscription sub;

  Session(Profile& profile, std::optional<std::int64_t> seed)
      : runner(profile.statistics, profile.achievements, seed) {
    sub = runner.game().gameEventStream().listen([this](const EventPtr& e) { signature.add(*e); });
  }
  ~Session() { sub.cancel(); }
  GameProvider& game() { return runner.game(); }
  nlohmann::ordered_json state() { return snapshotState(runner.game(), runner.meta()); }
};

// A session that starts from a kept round: fresh providers, then the round
// played again from its seed and log (the signature counts every event again,
// as the round's own did).
struct Continued : QuietLog {
  VirtualScheduler clock;
  ScopedScheduler scope{clock};
  GameMetaProvider meta;
  GameProvider game;
  EventSignature signature;
  Subscription sub;

  Continued(Profile& profile, std::int64_t seed, const std::vector<LoggedCommand>& log) {
    meta.update(&profile.achievements, &profile.statistics);
    game.update(&meta, &profile.achievements, &profile.statistics);
    sub = game.gameEventStream().listen([this](const EventPtr& e) { signature.add(*e); });
    playRoundAgain(game, clock, seed, log);
  }
  ~Continued() {
    sub.cancel();
    game.dispose();
    meta.dispose();
  }
};

std::vector<LoggedCommand> prefix(const std::vector<LoggedCommand>& log, std::size_t n) {
  return {log.begin(), log.begin() + static_cast<std::ptrdiff_t>(n)};
}

std::size_t beginTurnIndex(const std::vector<LoggedCommand>& log, int turn) {
  int seen = 0;
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i].command.kind == Command::Kind::beginTurn && seen++ == turn) return i;
  }
  throw std::logic_error("The log has no such turn");
}

constexpr std::int64_t kSeed = 5;

// The round without a break: twelve turns planned by looking ahead.
struct Unbroken {
  Profile profile;
  // Of every handled event, the round's set-up included.
  std::string signature;
  nlohmann::ordered_json state;
  std::vector<LoggedCommand> log;
};

const Unbroken& unbroken() {
  static const Unbroken* played = [] {
    auto* u = new Unbroken;
    Session s(u->profile, kSeed);
    LookaheadPolicy policy(kSeed, 1);
    for (int turn = 0; turn < 12 && !s.runner.meta().finished(); ++turn) {
      policy.plan(s.runner);
      if (!s.runner.issue(Command::beginTurn())) throw std::logic_error("No turn");
    }
    u->state = s.state();
    u->log = s.game().commandLog();
    Profile elsewhere;
    u->signature = Continued(elsewhere, kSeed, u->log).signature.hex();
    return u;
  }();
  return *played;
}

TEST(KeptRound, QuitsAtAnyPointEndWhereTheUnbrokenRoundEndsAndCountOnce) {
  const Unbroken& whole = unbroken();
  ASSERT_GT(whole.log.size(), 20u);
  const std::size_t turn3 = beginTurnIndex(whole.log, 3);
  // Between two commands of a planning phase; in the middle of a turn (the
  // log then ends with the turn's start, which plays to its end); and a
  // process killed after a later command, whose profile was last written
  // before the round began (a save during a round writes no figure of it).
  struct Quit {
    const char* what;
    std::size_t commands;
    bool savedSinceRoundStart;
  };
  for (const Quit& quit :
       {Quit{"between commands", turn3 - 1, true}, Quit{"in the middle of a turn", turn3 + 1, true},
        Quit{"killed", beginTurnIndex(whole.log, 6) - 2, false}}) {
    SCOPED_TRACE(quit.what);
    Profile disk;  // what the profile file holds
    {
      Profile first;
      Session s(first, kSeed);
      replayCommands(s.game(), s.runner.scheduler(), prefix(whole.log, quit.commands));
      if (quit.savedSinceRoundStart) disk.loadFrom(first);
    }
    Profile second;
    second.loadFrom(disk);
    Continued c(second, kSeed, prefix(whole.log, quit.commands));
    // A turn that was playing at the quit has ended; the planning phase is open.
    EXPECT_TRUE(c.game.gameState().canPlace);
    // The rest of the round, command by command, at the moments they came.
    replayCommands(
        c.game, c.clock,
        {whole.log.begin() + static_cast<std::ptrdiff_t>(quit.commands), whole.log.end()});
    EXPECT_EQ(c.signature.hex(), whole.signature);
    EXPECT_EQ(snapshotState(c.game, c.meta), whole.state);
    EXPECT_EQ(second.figures(), whole.profile.figures());
  }
}

// Commands of a planning phase that draw nothing, each taken back.
std::vector<Command> undoableCommands(const GameProvider& game) {
  std::vector<Command> found;
  auto first = [&](const std::function<std::optional<Command>()>& find) {
    if (auto c = find()) found.push_back(*c);
  };
  const auto& s = game.gameState();
  auto onBoard = [&](Bar bar) -> std::optional<Command> {
    for (int slot = 0; slot < 6; ++slot) {
      for (int x = -6; x <= 6; ++x) {
        for (int y = -6; y <= 6; ++y) {
          const Command c = Command::placePiece(bar, slot, {x, y});
          if (game.canIssue(c)) return c;
        }
      }
    }
    return std::nullopt;
  };
  auto intoInventory = [&](Bar bar) -> std::optional<Command> {
    for (int slot = 0; slot < 6; ++slot) {
      for (int to = 0; to < s.inventory.count; ++to) {
        const Command c = Command::addPieceToInventory(bar, slot, to);
        if (game.canIssue(c)) return c;
      }
    }
    return std::nullopt;
  };
  first([&] { return onBoard(Bar::shop); });
  first([&] { return onBoard(Bar::inventory); });
  first([&] { return intoInventory(Bar::shop); });
  first([&] { return intoInventory(Bar::inventory); });
  first([&]() -> std::optional<Command> {
    const auto coords = game.kingMoveCoords();
    if (coords.empty()) return std::nullopt;
    return Command::moveKing(coords.front());
  });
  for (const Command c : {Command::upgradeShop(), Command::upgradeInventory()}) {
    if (game.canIssue(c)) found.push_back(c);
  }
  return found;
}

// Plays the unbroken round's log up to the start of the planning phase after
// turn `turn`.
struct AtPlanning {
  Profile profile;
  Session session{profile, kSeed};
  explicit AtPlanning(int turn) {
    const auto& log = unbroken().log;
    replayCommands(session.game(), session.runner.scheduler(),
                   prefix(log, beginTurnIndex(log, turn) + 1));
  }
  nlohmann::ordered_json everything() {
    return {{"state", session.state()},
            {"round", profile.statistics.roundStatistics()->toJson()},
            {"profile", profile.figures()},
            {"events", profile.achievements.roundGameEvents().size()}};
  }
  void undo() { session.game().undoLastCommand(session.runner.scheduler()); }
};

TEST(Undo, EachCommandOfThePlanningPhaseIsTakenBackExactly) {
  std::vector<Command::Kind> kinds;
  for (int turn : {2, 5, 8}) {
    AtPlanning at(turn);
    EXPECT_EQ(at.session.game().undoBlock(), Block::nothingToUndo);
    for (const Command& c : undoableCommands(at.session.game())) {
      SCOPED_TRACE("turn " + std::to_string(turn) + ": " + c.toJson().dump());
      const auto before = at.everything();
      ASSERT_TRUE(at.session.runner.issue(c));
      ASSERT_EQ(at.session.game().undoBlock(), Block::none);
      at.undo();
      EXPECT_EQ(at.everything(), before);
      EXPECT_EQ(at.session.game().undoBlock(), Block::nothingToUndo);
      kinds.push_back(c.kind);
    }
  }
  for (auto kind : {Command::Kind::placePiece, Command::Kind::addPieceToInventory,
                    Command::Kind::moveKing, Command::Kind::upgradeShop}) {
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end())
        << "no " << Command{kind}.toJson().dump() << " was tried";
  }
}

TEST(Undo, GoesBackToThePhasesStartAndRedoingCountsOnce) {
  AtPlanning at(4);
  AtPlanning control(4);
  const auto start = at.everything();
  std::vector<Command> issued;
  for (int i = 0; i < 3; ++i) {
    const auto commands = undoableCommands(at.session.game());
    if (commands.empty()) break;
    ASSERT_TRUE(at.session.runner.issue(commands.front()));
    issued.push_back(commands.front());
  }
  ASSERT_GE(issued.size(), 2u);
  const auto all = at.everything();
  for (std::size_t i = 0; i < issued.size(); ++i) at.undo();
  EXPECT_EQ(at.everything(), start);
  EXPECT_FALSE(at.session.game().canUndo());
  // Redone, every figure is as if each command had been issued once.
  for (const Command& c : issued) {
    ASSERT_TRUE(at.session.runner.issue(c));
    ASSERT_TRUE(control.session.runner.issue(c));
  }
  EXPECT_EQ(at.everything(), all);
  EXPECT_EQ(at.everything(), control.everything());
}

TEST(Undo, ARerollEndsTheHistoryAndATurnIsNeverTakenBack) {
  // The first planning phase with pawns for a command and a reroll after it.
  std::unique_ptr<AtPlanning> found;
  for (int turn = 0; turn < 10 && !found; ++turn) {
    auto at = std::make_unique<AtPlanning>(turn);
    const auto commands = undoableCommands(at->session.game());
    if (commands.empty() || !at->session.runner.issue(commands.front())) continue;
    if (at->session.game().canIssue(Command::rerollShop())) found = std::move(at);
  }
  ASSERT_TRUE(found) << "no planning phase of the round affords a command and a reroll";
  AtPlanning& at = *found;
  GameProvider& game = at.session.game();
  ASSERT_EQ(game.undoBlock(), Block::none);
  ASSERT_TRUE(at.session.runner.issue(Command::rerollShop()));
  EXPECT_EQ(game.undoBlock(), Block::luckDrawn);
  EXPECT_THROW(at.undo(), std::logic_error);
  // A later command may be taken back, but only as far as the reroll.
  const auto after = undoableCommands(game);
  if (!after.empty()) {
    const auto before = at.everything();
    ASSERT_TRUE(at.session.runner.issue(after.front()));
    at.undo();
    EXPECT_EQ(at.everything(), before);
    EXPECT_EQ(game.undoBlock(), Block::luckDrawn);
  }
  ASSERT_TRUE(at.session.runner.issue(Command::beginTurn()));
  EXPECT_EQ(game.undoBlock(), Block::nothingToUndo);
  // While a turn plays nothing is taken back.
  game.setWatching(true);
  EXPECT_EQ(game.undoBlock(), Block::watching);
}

// A recorded round played on a clock with a playback speed, as the game
// screen shows it: every recorded command comes at its moment, and the
// round ends as it ended.
TEST(ReplayDriver, PlaysARecordedRoundToTheSameEnd) {
  const Unbroken& whole = unbroken();
  QuietLog quiet;
  VirtualScheduler base;
  auto clock = PlaybackScheduler::create(base, PlaybackSpeed::skip);
  Profile watcher;
  GameMetaProvider meta;
  std::unique_ptr<GameProvider> game;
  {
    ScopedScheduler scope(*clock);
    game = std::make_unique<GameProvider>();
  }
  meta.update(&watcher.achievements, &watcher.statistics);
  game->update(&meta, &watcher.achievements, &watcher.statistics);
  EventSignature signature;
  auto sub = game->gameEventStream().listen([&](const EventPtr& e) { signature.add(*e); });
  ReplayDriver driver(*game, meta, *clock, whole.log);
  game->setWatching(true);
  // As the game screen drives it: after each resumption and on every change
  // of the meta state (which a command's start makes).
  clock->afterResume = [&] { driver.poll(); };
  auto metaSub = meta.listen([&] { driver.poll(); });
  {
    ScopedScheduler scope(base);
    spawn(game->initialize(kSeed));
    base.run();
  }
  // The player's commands are refused throughout.
  EXPECT_FALSE(game->canIssue(Command::beginTurn()));
  EXPECT_FALSE(game->canUndo());
  driver.poll();
  {
    ScopedScheduler scope(base);
    base.run();
  }
  EXPECT_FALSE(driver.error()) << *driver.error();
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(signature.hex(), whole.signature);
  EXPECT_EQ(snapshotState(*game, meta), whole.state);
  sub.cancel();
  metaSub.cancel();
  clock->afterResume = nullptr;
  game->dispose();
}

std::string readFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Folder {
  std::filesystem::path path;
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvane-kept-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// The keeper writes the round as it goes, the file plays the round back to
// where it stood, and once stopped the keeper writes no more.
TEST(RoundKeeper, KeepsTheRoundAsItGoesAndLeavesAReplayWhenItEnds) {
  const Unbroken& whole = unbroken();
  Folder folder;
  KeptRoundService files(std::make_shared<LocalFileSystem>(folder.path), folder.path);
  Profile profile;
  Session s(profile, kSeed);
  RoundKeeper keeper(s.game(), files, std::string("2026-12-16"));
  keeper.start();
  const std::size_t quit = beginTurnIndex(whole.log, 4) + 1;
  replayCommands(s.game(), s.runner.scheduler(), prefix(whole.log, quit));
  auto kept = files.loadKeptRound();
  ASSERT_TRUE(std::holds_alternative<RoundRecord>(kept));
  const RoundRecord& record = std::get<RoundRecord>(kept);
  EXPECT_EQ(record.log, prefix(whole.log, quit));
  EXPECT_EQ(record.seed, kSeed);
  EXPECT_EQ(record.daily, std::optional<std::string>("2026-12-16"));
  EXPECT_EQ(record.turnNumber, s.game().gameState().turnIndex + 1);
  {
    Profile elsewhere;
    Continued c(elsewhere, record.seed, record.log);
    EXPECT_EQ(snapshotState(c.game, c.meta), s.state());
  }
  // Stopped (the round is over, recordRoundEnd takes the file over), it
  // writes nothing more.
  keeper.stop();
  const std::vector<LoggedCommand> more(whole.log.begin() + static_cast<std::ptrdiff_t>(quit),
                                        whole.log.begin() + static_cast<std::ptrdiff_t>(quit + 2));
  replayCommands(s.game(), s.runner.scheduler(), more);
  ASSERT_GT(s.game().commandLog().size(), record.log.size());
  EXPECT_EQ(std::get<RoundRecord>(files.loadKeptRound()).log, record.log);
}

// A disk that refuses every write: the keeper says so, tries again at the
// next change of the round rather than at every event, and the round plays on.
TEST(RoundKeeper, AFailingDiskIsTriedAgainAtEachChangeOnly) {
  struct Full final : LocalFileSystem {
    using LocalFileSystem::LocalFileSystem;
    int writes = 0;
    void writeFileAtomically(const std::filesystem::path&, std::string_view) override {
      ++writes;
      throw std::runtime_error("No space left on device");
    }
  };
  const Unbroken& whole = unbroken();
  Folder folder;
  auto disk = std::make_shared<Full>(folder.path);
  KeptRoundService files(disk, folder.path);
  Profile profile;
  Session s(profile, kSeed);
  RoundKeeper keeper(s.game(), files, std::nullopt);
  keeper.start();
  const auto log = prefix(whole.log, beginTurnIndex(whole.log, 3) + 1);
  replayCommands(s.game(), s.runner.scheduler(), log);
  ASSERT_TRUE(keeper.writeError());
  EXPECT_NE(keeper.writeError()->find("No space left"), std::string::npos);
  // One attempt a command, and one a turn's end at most.
  EXPECT_GE(disk->writes, 1);
  EXPECT_LE(disk->writes, static_cast<int>(log.size()) + 5);
  EXPECT_TRUE(s.game().gameState().canPlace);
}

// A kept round abandoned from the menu counts as the same round abandoned
// from its pause screen: once.
TEST(RoundKeeper, AKeptRoundAbandonedCountsOnce) {
  const Unbroken& whole = unbroken();
  const auto log = prefix(whole.log, beginTurnIndex(whole.log, 3) + 1);
  Profile inPlay;
  {
    Session s(inPlay, kSeed);
    replayCommands(s.game(), s.runner.scheduler(), log);
    s.runner.meta().pause();
    s.runner.meta().unpause();
    s.runner.meta().lose();
  }
  QuietLog quiet;
  Profile fromMenu;
  RoundRecord record;
  record.seed = kSeed;
  record.log = log;
  const Statistics round =
      playKeptRoundAgain(record, fromMenu.statistics, fromMenu.achievements, true).figures;
  EXPECT_EQ(round, *inPlay.statistics.roundStatistics());
  EXPECT_EQ(fromMenu.figures(), inPlay.figures());
  EXPECT_EQ(fromMenu.statistics.cumulativeStatistics()->roundsPlayed, 1);
}

// A disk that takes `allowed` more writes and removals, then none: what a kill
// at that point of the end of a round leaves behind.
struct DyingDisk final : LocalFileSystem {
  using LocalFileSystem::LocalFileSystem;
  int allowed = 1 << 20;
  void take() {
    if (allowed-- <= 0) throw std::runtime_error("the game was killed");
  }
  void writeFileAtomically(const std::filesystem::path& file, std::string_view content) override {
    take();
    LocalFileSystem::writeFileAtomically(file, content);
  }
  void removeFile(const std::filesystem::path& file) override {
    take();
    LocalFileSystem::removeFile(file);
  }
};

struct DesktopPlatform final : Platform {
  PlatformKind kind() const override { return PlatformKind::Linux; }
};

// Profiles are kept on desktops only.
struct OnADesktop {
  DesktopPlatform platform;
  OnADesktop() { Environment::setPlatform(&platform); }
  ~OnADesktop() { Environment::setPlatform(nullptr); }
};

// A profile as the intro page makes it, on disk in `folder`.
void writeNewProfile(const std::filesystem::path& folder) {
  QuietLog quiet;
  const PlayerSave fresh =
      PlayerSave::create("Ada", localNow(), AchievementDataService::instance());
  LocalFileSystem(folder).writeFileAtomically(folder / "saves" / "save", fresh.encode());
}

// One start of the game over the profile's folder: the profile's stores, as
// the application root wires them, and the kept rounds beside the save file.
struct Start : QuietLog {
  VirtualScheduler clock;
  ScopedScheduler scope{clock};
  std::shared_ptr<DyingDisk> disk;
  PlayerSaveService service{disk};
  OptionsProvider options;
  StatisticsProvider statistics;
  AchievementsProvider achievements;
  PlayerSaveProvider profile{&service};
  KeptRoundService files;

  explicit Start(const std::filesystem::path& folder)
      : disk(std::make_shared<DyingDisk>(folder)), files(disk, folder / "saves") {
    profile.update(options, achievements, statistics);
    run(profile.initialize());
  }
  template <class T>
  T run(Task<T> task) {
    auto result = std::make_shared<std::optional<T>>();
    spawn([](Task<T> t, std::shared_ptr<std::optional<T>> out) -> Task<void> {
      *out = co_await std::move(t);
    }(std::move(task), result));
    clock.run();
    if (!*result) throw std::logic_error("the task did not finish");
    return std::move(**result);
  }
  void run(Task<void> task) {
    spawn(std::move(task));
    clock.run();
  }
};

// The end of a round reaches the profile on disk once, whatever moment of it a
// kill interrupts: the next start either finds the run there and only retires
// the kept round, or counts the round itself.
TEST(RoundEnd, AKillAtAnyMomentOfTheEndLeavesTheRoundCountedOnce) {
  OnADesktop desktop;
  // Marking the kept round ended, the profile, the replay, the kept round's
  // removal: a kill before each of them, and none.
  for (int allowed = 0; allowed <= 4; ++allowed) {
    SCOPED_TRACE("writes before the kill: " + std::to_string(allowed));
    Folder folder;
    writeNewProfile(folder.path);
    std::int64_t seed = 0;
    {
      Start first(folder.path);
      ASSERT_TRUE(first.profile.playerSave());
      RoundRunner round(first.statistics, first.achievements, 12345);
      seed = *round.state().roundSeed();
      RoundKeeper keeper(round.game(), first.files, std::nullopt);
      keeper.start();
      // Only Space, as a new player might: the king falls within a few turns.
      for (int turn = 0; turn < 40 && !round.meta().finished(); ++turn)
        ASSERT_TRUE(round.issue(Command::beginTurn()));
      ASSERT_EQ(round.meta().state(), GameMetaState::lost);
      keeper.stop();
      first.disk->allowed = allowed;
      const RoundEnd end = first.run(recordRoundEnd(
          keeper.record(RoundRecord::Outcome::lost), *first.statistics.roundStatistics(),
          first.statistics, first.profile, &first.files, localNow()));
      EXPECT_EQ(end.recorded, allowed >= 2);
    }
    Start second(folder.path);
    const KeptRoundLoad load = second.run(loadKeptRound(
        second.files, second.statistics, second.achievements, second.profile, localNow()));
    EXPECT_FALSE(load.playable);
    EXPECT_FALSE(load.unusable);
    EXPECT_EQ(load.recorded.has_value(), allowed < 4) << "the next start completes what was cut";
    EXPECT_FALSE(std::filesystem::exists(second.files.keptRoundPath()));

    // What the disk holds now, read as a third start would.
    Start third(folder.path);
    ASSERT_TRUE(third.profile.playerSave());
    const auto& runs = third.profile.playerSave()->runHistory.records();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].seed, seed);
    EXPECT_FALSE(runs[0].won);
    EXPECT_TRUE(third.files.hasReplay(runs[0].replay));
    EXPECT_EQ(third.statistics.cumulativeStatistics()->roundsPlayed, 1);
    EXPECT_EQ(third.statistics.bestRoundStatistics()->turnsSurvived,
              third.statistics.cumulativeStatistics()->turnsSurvived);
  }
}

// A full disk at the end of a round: the profile in memory counts it, the
// kept file (an earlier state of the round, as the last write that went
// through left it) is never offered to continue, and once a later write of
// the profile goes through the retirement is completed.
TEST(RoundEnd, AFullDiskHoldsTheRoundBackUntilTheProfileIsWritten) {
  OnADesktop desktop;
  Folder folder;
  writeNewProfile(folder.path);
  Start start(folder.path);
  {
    RoundRunner round(start.statistics, start.achievements, 12345);
    RoundKeeper keeper(round.game(), start.files, std::nullopt);
    keeper.start();
    ASSERT_TRUE(round.issue(Command::beginTurn()));
    start.disk->allowed = 0;
    for (int turn = 0; turn < 40 && !round.meta().finished(); ++turn)
      ASSERT_TRUE(round.issue(Command::beginTurn()));
    ASSERT_TRUE(round.meta().finished());
    keeper.stop();
    const RoundEnd end = start.run(recordRoundEnd(
        keeper.record(RoundRecord::Outcome::lost), *start.statistics.roundStatistics(),
        start.statistics, start.profile, &start.files, localNow()));
    EXPECT_FALSE(end.recorded);
  }
  auto look = [&] {
    return start.run(loadKeptRound(start.files, start.statistics, start.achievements, start.profile,
                                   localNow()));
  };
  KeptRoundLoad load = look();
  EXPECT_FALSE(load.playable) << "an earlier state of a round that has ended";
  EXPECT_FALSE(load.recorded);
  EXPECT_TRUE(std::filesystem::exists(start.files.keptRoundPath()));

  // The disk takes writes again and the profile is written (the player's
  // "Try again"): the kept file is marked ended first, and the write that
  // goes through completes the round's end, with no look of the menu's.
  Subscription wired = completeRoundEndsOnWrite(start.profile, start.files);
  start.disk->allowed = 1 << 20;
  ASSERT_TRUE(start.run(start.profile.saveNow()));
  EXPECT_FALSE(start.files.endedRound());
  EXPECT_FALSE(std::filesystem::exists(start.files.keptRoundPath()));

  // A quit now, and a new start: the round is not offered again.
  Start next(folder.path);
  EXPECT_FALSE(next.run(loadKeptRound(next.files, next.statistics, next.achievements, next.profile,
                                      localNow()))
                   .playable);
  const auto& runs = next.profile.playerSave()->runHistory.records();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(next.files.hasReplay(runs[0].replay));
  EXPECT_EQ(next.statistics.cumulativeStatistics()->roundsPlayed, 1);
}

// A kept round whose log no longer plays (a command's moment moved by one
// event) is moved aside byte for byte and named, never played into a shorter
// round and written over; one that plays comes back at the turn it reaches,
// whatever its file claims.
TEST(RoundEnd, AKeptRoundThatDoesNotPlayIsSetAsideAndTheTurnIsTheOneItReaches) {
  const Unbroken& whole = unbroken();
  Folder folder;
  const auto log = prefix(whole.log, beginTurnIndex(whole.log, 4) + 1);
  Start start(folder.path);
  RoundRecord record;
  record.version = "0.1.0";
  record.seed = kSeed;
  record.log = log;
  record.turnNumber = 500;
  start.files.keepRound(record);
  KeptRoundLoad load = start.run(
      loadKeptRound(start.files, start.statistics, start.achievements, start.profile, localNow()));
  ASSERT_TRUE(load.playable);
  Profile elsewhere;
  Continued c(elsewhere, kSeed, log);
  EXPECT_EQ(load.playable->turnNumber, c.game.comebackTurnIndex() + 1);
  EXPECT_LT(load.playable->turnNumber, 500);
  EXPECT_EQ(start.statistics.cumulativeStatistics()->roundsPlayed, 0) << "a look counts nothing";

  RoundRecord moved = record;
  moved.log[log.size() / 2].handledEvents += 1;
  for (std::size_t i = log.size() / 2 + 1; i < log.size(); ++i)
    moved.log[i].handledEvents =
        std::max(moved.log[i].handledEvents, moved.log[i - 1].handledEvents);
  start.files.keepRound(moved);
  const std::string bytes = readFileText(start.files.keptRoundPath());
  load = start.run(
      loadKeptRound(start.files, start.statistics, start.achievements, start.profile, localNow()));
  EXPECT_FALSE(load.playable);
  ASSERT_TRUE(load.unusable);
  EXPECT_NE(load.unusable->reason.find("never reaches command"), std::string::npos)
      << load.unusable->reason;
  EXPECT_FALSE(std::filesystem::exists(start.files.keptRoundPath()));
  ASSERT_FALSE(load.unusable->keptAs.empty());
  EXPECT_EQ(readFileText(load.unusable->keptAs), bytes);
}

}  // namespace
}  // namespace morvane::sim
