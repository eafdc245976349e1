// Rounds played by the simulator's policies, some with inventory moves while
// their turns play, and played again from their seed and the controller's log.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "async/spawn.h"
#include "models/round_record.h"
#include "providers/command_replay.h"
#include "providers/lookahead_policy.h"
#include "providers/round_runner.h"
#include "scenario.h"
#include "simulate.h"
#include "snapshot.h"
#include "utils/logger.h"
#include "utils/version.h"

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
  std::vector<std::string> events;  // their text forms, as a scenario's result has them
  std::int64_t setUpMs = 0;         // of virtualMs, before the round was ready for commands
};

// One round on the virtual clock, its handled events signed as they come.
struct Round : QuietLog {
  StatisticsProvider statistics;
  AchievementsProvider achievements;
  RoundRunner runner;
  EventSignature signature;
  std::vector<std::string> events;
  Subscription sub;
  std::int64_t setUpMs = runner.scheduler().now();

  explicit Round(std::int64_t seed) : runner(statistics, achievements, seed) {
    sub = runner.game().gameEventStream().listen([this](const EventPtr& e) {
      signature.add(*e);
      events.push_back(e->toString());
    });
  }
  ~Round() { sub.cancel(); }

  Outcome outcome() {
    return {signature.hex(),
            snapshotState(runner.game(), runner.meta()),
            statistics.roundStatistics()->toJson(),
            runner.scheduler().now(),
            runner.game().commandLog(),
            0,
            events,
            setUpMs};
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

// The record of a round played with moves while its turns played, as a
// scenario document.
nlohmann::json documentOf(std::int64_t seed, const Outcome& played) {
  RoundRecord record;
  record.version = std::string(gameVersion());
  record.seed = seed;
  record.turnNumber = played.state["turnIndex"].get<int>() + 1;
  record.outcome = RoundRecord::Outcome::lost;
  record.log = played.log;
  return nlohmann::json::parse(record.toJson().dump());
}

TEST(RecordedRounds, TheRunnerPlaysARecordAsTheRoundWasPlayed) {
  const Outcome played = play("greedy", 3, 60, true);
  ASSERT_GT(played.midTurnCommands, 0);
  const auto result = runScenario(documentOf(3, played));
  ASSERT_EQ(result["results"].size(), played.log.size());
  for (const auto& r : result["results"]) EXPECT_EQ(r, nlohmann::json({{"ok", true}}));
  EXPECT_EQ(result["state"], played.state);
  EXPECT_EQ(result["events"], played.events);
  EXPECT_EQ(result["statistics"], played.statistics);
  EXPECT_EQ(result["virtualMs"], played.virtualMs - played.setUpMs);
}

// A record that does not fit its round: the commands before the one at fault
// were played, that one and those after it are refused, one result each.
TEST(RecordedRounds, TheCommandsFromTheOneThatDoesNotFitOnAreRefused) {
  const Outcome played = play("greedy", 2, 60, true);
  ASSERT_GT(played.log.size(), 6u);
  nlohmann::json doc = documentOf(2, played);
  auto& at = doc["commands"][5]["at"];
  at = {at[0].get<std::uint64_t>() + 1, at[1]};
  for (std::size_t i = 6; i < doc["commands"].size(); ++i) {
    doc["commands"][i]["at"] = {
        std::max(at[0].get<std::uint64_t>(), doc["commands"][i]["at"][0].get<std::uint64_t>()),
        doc["commands"][i]["at"][1]};
  }
  const auto result = runScenario(doc);
  ASSERT_EQ(result["results"].size(), played.log.size());
  for (std::size_t i = 0; i < played.log.size(); ++i) {
    if (i < 5) {
      EXPECT_EQ(result["results"][i], nlohmann::json({{"ok", true}})) << i;
    } else {
      EXPECT_EQ(result["results"][i]["refused"].get<std::string>().rfind(
                    "The round never reaches command 5 ", 0),
                0u)
          << result["results"][i];
    }
  }
}

TEST(RecordedRounds, WhatNoRecordingHoldsIsRefused) {
  const Outcome played = play("greedy", 4, 2, false);
  const nlohmann::json doc = documentOf(4, played);
  struct Case {
    const char* change;  // a JSON merge patch
    const char* message;
  };
  for (const Case& c : {
           Case{R"({"recording": {"rules": 99, "version": "9.0.0"}})",
                "This round was recorded by Morvane 9.0.0 under other rules (99); this version "
                "plays rules "},
           Case{R"({"state": {"pawns": 50}})", "state: a recording starts from a fresh round"},
           Case{R"({"commands": [{"beginTurn": {}}]})", "commands[0].at: missing"},
           Case{R"({"commands": [{"dispatch": {"event": "EndTurnEvent"}, "at": [0, 0]}]})",
                "commands[0].dispatch: "},
       }) {
    nlohmann::json changed = doc;
    changed.merge_patch(nlohmann::json::parse(c.change));
    try {
      runScenario(changed);
      ADD_FAILURE() << "ran: " << c.change;
    } catch (const std::runtime_error& e) {
      const bool expected =
          dynamic_cast<const RulesMismatchError*>(&e) || dynamic_cast<const ScenarioError*>(&e);
      EXPECT_TRUE(expected) << "a malformed document, not an engine error: " << e.what();
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace sim
}  // namespace morvane
