// Rounds played by the simulator's policies, some with inventory moves while
// their turns play, and played again from their seed and the controller's log.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "async/spawn.h"
#include "lookahead_policy.h"
#include "providers/command_replay.h"
#include "round_runner.h"
#include "simulate.h"
#include "snapshot.h"
#include "utils/logger.h"

namespace morvane {

void PrintTo(const LoggedCommand& c, std::ostream* os) {
  *os << c.command.toJson().dump() << " after " << c.handledEvents << " events, " << c.waitsEnded
      << " waits";
}

namespace sim {
namespace {

using Bar = Command::Bar;

// What tells two rounds apart.
struct Outcome {
  std::string signature;  // of every handled event after the set-up
  nlohmann::ordered_json state;
  nlohmann::ordered_json statistics;
  std::int64_t virtualMs = 0;
  std::vector<LoggedCommand> log;
  int midTurnCommands = 0;
};

// The log stays quiet while a round lives.
struct QuietLog {
  NullLogSink quiet;
  LogSink* previous = &Logger::sink();
  QuietLog() { Logger::setSink(&quiet); }
  ~QuietLog() { Logger::setSink(previous); }
};

// One round on the virtual clock, its handled events signed as they come.
struct Round : QuietLog {
  StatisticsProvider statistics;
  AchievementsProvider achievements;
  RoundRunner runner;
  EventSignature signature;
  Subscription sub;

  explicit Round(std::int64_t seed) : runner(statistics, achievements, seed) {
    sub = runner.game().gameEventStream().listen([this](const EventPtr& e) { signature.add(*e); });
  }
  ~Round() { sub.cancel(); }

  Outcome outcome() {
    return {signature.hex(),
            snapshotState(runner.game(), runner.meta()),
            statistics.roundStatistics()->toJson(),
            runner.scheduler().now(),
            runner.game().commandLog(),
            0};
  }
};

// A move within the inventory (a merge or a change of place), else a purchase
// into it: the first the controller accepts.
std::optional<Command> inventoryMove(const GameProvider& game) {
  for (const Bar from : {Bar::inventory, Bar::shop}) {
    for (int slot = 0; slot < 6; ++slot) {
      for (int to = 0; to < 6; ++to) {
        const Command c = Command::addPieceToInventory(from, slot, to);
        if (game.canIssue(c)) return c;
      }
    }
  }
  return std::nullopt;
}

Task<void> beginTurn(GameProvider& game, bool& done) {
  co_await game.issue(Command::beginTurn());
  done = true;
}

// Plays turn `turn`, moving in the inventory while it plays: some events into
// the turn, a few of the round's waits later (which may fall between two
// handled events), and once pawns come in. Returns the commands issued so.
int playTurnWithMoves(RoundRunner& round, int turn) {
  GameProvider& game = round.game();
  VirtualScheduler& clock = round.scheduler();
  ScopedScheduler scope(clock);
  bool done = false;
  spawn(beginTurn(game, done));
  int issued = 0;
  auto moveAfter = [&](const std::function<bool()>& reached) {
    clock.runUntil([&] { return done || reached(); });
    if (done) return;
    if (const auto move = inventoryMove(game)) {
      spawn(game.issue(*move));
      ++issued;
    }
  };
  const auto start = game.handledEventCount();
  moveAfter([&] { return game.handledEventCount() >= start + 5 + turn % 7; });
  const auto mark = game.waitsEnded();
  moveAfter([&] { return game.waitsEnded() >= mark + 1 + static_cast<unsigned>(turn % 3); });
  // The pawns of a kill or of the turn's end buy into the inventory before
  // the turn is over (the greedy policy leaves nothing to move before).
  const int pawns = game.gameState().pawns;
  moveAfter([&] { return game.gameState().pawns > pawns; });
  clock.run();
  if (!done) throw std::logic_error("The turn never ended");
  return issued;
}

Outcome play(const std::string& policy, std::int64_t seed, int maxTurns, bool movesMidTurn) {
  Round round(seed);
  std::optional<LookaheadPolicy> lookahead;
  if (policy == "lookahead") lookahead.emplace(seed ^ 0x2545f491, 2);
  int midTurn = 0;
  for (int turn = 0; turn < maxTurns && !round.runner.meta().finished(); ++turn) {
    if (lookahead)
      lookahead->plan(round.runner);
    else
      playGreedy(round.runner);
    if (movesMidTurn)
      midTurn += playTurnWithMoves(round.runner, turn);
    else if (!round.runner.issue(Command::beginTurn()))
      throw std::logic_error("A turn cannot begin now");
  }
  Outcome out = round.outcome();
  out.midTurnCommands = midTurn;
  return out;
}

Outcome replay(std::int64_t seed, const std::vector<LoggedCommand>& log) {
  Round round(seed);
  replayCommands(round.runner.game(), round.runner.scheduler(), log);
  return round.outcome();
}

TEST(CommandReplay, PolicyRoundsPlayAgainFromTheirSeedAndLog) {
  struct Case {
    const char* policy;
    std::int64_t seed;
    int maxTurns;
    bool movesMidTurn;
  };
  int midTurn = 0;
  for (const Case& c :
       {Case{"greedy", 1, 60, false}, Case{"greedy", 2, 60, true}, Case{"greedy", 3, 60, true},
        Case{"greedy", 4, 60, true}, Case{"lookahead", 1, 8, false}, Case{"lookahead", 2, 8, true},
        Case{"lookahead", 5, 8, true}}) {
    SCOPED_TRACE(std::string(c.policy) + " seed " + std::to_string(c.seed) +
                 (c.movesMidTurn ? " with moves mid-turn" : ""));
    const Outcome played = play(c.policy, c.seed, c.maxTurns, c.movesMidTurn);
    ASSERT_FALSE(played.log.empty());
    const Outcome again = replay(c.seed, played.log);
    EXPECT_EQ(again.signature, played.signature);
    EXPECT_EQ(again.state, played.state);
    EXPECT_EQ(again.statistics, played.statistics);
    EXPECT_EQ(again.virtualMs, played.virtualMs);
    EXPECT_EQ(again.log, played.log);
    midTurn += played.midTurnCommands;
  }
  EXPECT_GE(midTurn, 10) << "enough commands came while turns played";
}

// The moments in the log are what place a command inside a turn: the same
// commands, each run to its end before the next (as a scenario document runs
// them), play another round.
TEST(CommandReplay, CommandsIssuedMidTurnNeedTheirMoment) {
  const Outcome played = play("greedy", 2, 60, true);
  ASSERT_GT(played.midTurnCommands, 0);
  Round oneByOne(2);
  for (const auto& entry : played.log) {
    if (oneByOne.runner.meta().finished()) break;
    oneByOne.runner.issue(entry.command);
  }
  EXPECT_NE(oneByOne.outcome().signature, played.signature);
}

}  // namespace
}  // namespace sim
}  // namespace morvane
