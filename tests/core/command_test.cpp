/*
 * Checks the command layer of a round from its written form to its replay. The first tests turn
 * commands into JSON and back and read faulty entries; the next ones arrange a small round and
 * compare canIssue with what issue then does and logs. A logged command carries the counts of
 * handled events and ended waits at the moment it came, and the replay tests depend on these: they
 * issue commands while a turn is playing, then feed the log to a second round that starts with the
 * same seed and pawns. Rounds run on a virtual scheduler, so event order and elapsed time can be
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/pieces/player_pieces/player_pieces.h"
#include "models/document_read.h"
#include "providers/command_replay.h"
#include "round_fixture.h"

namespace morvane {

// gtest finds PrintTo by argument-dependent lookup, so it has to stand in morvane itself; inside
// the unnamed namespace below it would not be found and a failed log comparison would print raw
// bytes.
void PrintTo(const LoggedCommand& c, std::ostream* os) {
  *os << c.command.toJson().dump() << " after " << c.handledEvents << " events, " << c.waitsEnded
      << " waits";
}

namespace {

using testing::RoundFixture;
using Bar = Command::Bar;

// Comparing dumped text fixes the member order too: from, slot, then coord or toSlot. A plain
// nlohmann::json sorts its keys and would put coord first, so toJson has to keep the order of
// insertion, while fromJson is given sorted keys and cannot depend on it.
TEST(CommandForms, EachKindKeepsTheScenarioFormBothWays) {
  struct Case {
    Command command;
    const char* json;
  };
  for (const Case& c : {
           Case{Command::placePiece(Bar::shop, 1, {0, -1}),
                R"({"placePiece":{"from":"shop","slot":1,"coord":[0,-1]}})"},
           Case{Command::placePiece(Bar::inventory, 5, {2, 3}),
                R"({"placePiece":{"from":"inventory","slot":5,"coord":[2,3]}})"},
           Case{Command::addPieceToInventory(Bar::inventory, 1, 0),
                R"({"addPieceToInventory":{"from":"inventory","slot":1,"toSlot":0}})"},
           Case{Command::addPieceToInventory(Bar::shop, 4, 5),
                R"({"addPieceToInventory":{"from":"shop","slot":4,"toSlot":5}})"},
           Case{Command::moveKing({-1, 1}), R"({"moveKing":[-1,1]})"},
           Case{Command::upgradeShop(), R"({"upgradeShop":{}})"},
           Case{Command::upgradeInventory(), R"({"upgradeInventory":{}})"},
           Case{Command::rerollShop(), R"({"rerollShop":{}})"},
           Case{Command::beginTurn(), R"({"beginTurn":{}})"},
       }) {
    EXPECT_EQ(c.command.toJson().dump(), c.json);
    EXPECT_EQ(Command::fromJson(nlohmann::json::parse(c.json)), c.command) << c.json;
  }
}

TEST(CommandForms, AnEntryThatIsNoCommandNamesItsMember) {
  struct Case {
    const char* json;
    const char* message;
  };
  // The bars differ in length: slot 5 is refused for the shop (0..4) but is the last inventory
  // slot, and 6 is the first one refused there. The huge moveKing number is 2^64 - 1, which a
  // plain narrowing to int would turn into -1, a tile on the grid, so it must be refused before it
  // is narrowed.
  for (const Case& c : {
           Case{R"({"placePiece":{"from":"shop","slot":5,"coord":[0,1]}})",
                "c.placePiece.slot: 5 is out of range 0..4"},
           Case{R"({"placePiece":{"from":"bag","slot":0,"coord":[0,1]}})",
                "c.placePiece.from: expected \"shop\" or \"inventory\""},
           Case{R"({"placePiece":{"from":"shop","slot":0}})", "c.placePiece.coord: missing"},
           Case{R"({"addPieceToInventory":{"from":"inventory","slot":0,"toSlot":6}})",
                "c.addPieceToInventory.toSlot: 6 is out of range 0..5"},
           Case{R"({"moveKing":[18446744073709551615,0]})",
                "c.moveKing: [18446744073709551615,0] is off the grid"},
           Case{R"({"beginTurn":{},"rerollShop":{}})",
                "c: expected an object with exactly one command"},
           Case{R"({"buyPiece":{}})", "c: unknown command \"buyPiece\""},
       }) {
    try {
      Command::fromJson(nlohmann::json::parse(c.json), "c");
      // ADD_FAILURE records the failure and goes on, so the remaining entries are still tried;
      // FAIL would leave the test here.
      ADD_FAILURE() << "read: " << c.json;
    } catch (const DocumentReadError& e) {
      // rfind with position 0 can match only at the start, so this is a prefix test: the message
      // may say more after the expected words.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

// A shop offer in slot 1, a rook in inventory slot 0, two inventory places.
struct Arranged : RoundFixture {
  // This body runs after RoundFixture has dealt its first shop, so the slots are cleared first and
  // the offer in slot 1 is the only one left.
  Arranged() {
    s.shop.slots = {};
    s.shop.slots[1] = std::make_shared<ShopPiece>(std::make_shared<PlayerScout1PieceData>(), 1);
    s.inventory.slots[0] =
        std::make_shared<InventoryPiece>(std::make_shared<PlayerRook1PieceData>(), 0);
    // Three pawns pay for exactly one scout, reroll or first upgrade, so the paid cases in the
    // table below pass at the limit and fail once the pawns are gone.
    s.pawns = 3;
  }
};

struct Commands : ::testing::Test, Arranged {};

// canIssue finds the piece a command names by its slot and asks that
// command's own check about it.
TEST_F(Commands, CanIssueFindsTheNamedPieceAndAsksItsCheck) {
  struct Case {
    const char* name;
    std::function<void(RoundFixture&)> arrange;
    Command command;
    bool expected;
  };
  const auto none = [](RoundFixture&) {};
  // A false canPlace stands for a turn in progress. It closes placing, the king's step and
  // beginning a turn, while buying into the inventory, moving within it and rerolling stay open.
  const auto midTurn = [](RoundFixture& r) { r.s.canPlace = false; };
  const auto broke = [](RoundFixture& r) { r.s.pawns = 0; };
  // Only inventory places 0 and 1 are open here, so place 1 is the free one and place 2 the first
  // locked one. The king stands at (0, 0), which makes (1, 0) a neighbour and (3, 3) out of reach.
  const std::vector<Case> cases{
      {"offer onto a tile", none, Command::placePiece(Bar::shop, 1, {1, 0}), true},
      {"empty shop slot", none, Command::placePiece(Bar::shop, 2, {1, 0}), false},
      {"shop slot past the bar", none, Command::placePiece(Bar::shop, 5, {1, 0}), false},
      {"negative slot", none, Command::placePiece(Bar::inventory, -1, {1, 0}), false},
      {"kept piece onto a tile", none, Command::placePiece(Bar::inventory, 0, {1, 0}), true},
      {"not a placement tile", none, Command::placePiece(Bar::inventory, 0, {3, 3}), false},
      {"offer unpaid", broke, Command::placePiece(Bar::shop, 1, {1, 0}), false},
      {"kept piece costs nothing", broke, Command::placePiece(Bar::inventory, 0, {1, 0}), true},
      {"placing mid-turn", midTurn, Command::placePiece(Bar::inventory, 0, {1, 0}), false},
      {"buy into a free place", none, Command::addPieceToInventory(Bar::shop, 1, 1), true},
      {"buy onto another kind", none, Command::addPieceToInventory(Bar::shop, 1, 0), false},
      {"buy mid-turn", midTurn, Command::addPieceToInventory(Bar::shop, 1, 1), true},
      {"move within", none, Command::addPieceToInventory(Bar::inventory, 0, 1), true},
      {"move mid-turn", midTurn, Command::addPieceToInventory(Bar::inventory, 0, 1), true},
      {"onto its own place", none, Command::addPieceToInventory(Bar::inventory, 0, 0), false},
      {"into a locked place", none, Command::addPieceToInventory(Bar::inventory, 0, 2), false},
      {"from an empty place", none, Command::addPieceToInventory(Bar::inventory, 1, 0), false},
      {"king step", none, Command::moveKing({1, 0}), true},
      {"king leap", none, Command::moveKing({2, 0}), false},
      {"king step mid-turn", midTurn, Command::moveKing({1, 0}), false},
      {"upgrade shop", none, Command::upgradeShop(), true},
      {"upgrade shop unpaid", broke, Command::upgradeShop(), false},
      {"upgrade inventory", none, Command::upgradeInventory(), true},
      {"upgrade inventory unpaid", broke, Command::upgradeInventory(), false},
      {"reroll mid-turn", midTurn, Command::rerollShop(), true},
      {"reroll unpaid", broke, Command::rerollShop(), false},
      {"begin", none, Command::beginTurn(), true},
      {"begin mid-turn", midTurn, Command::beginTurn(), false},
  };
  for (const Case& c : cases) {
    // A new round for each case keeps one case's missing pawns or closed placement out of the
    // next.
    Arranged r;
    c.arrange(r);
    EXPECT_EQ(r.game.canIssue(c.command), c.expected) << c.name;
  }
}

// Refused, a command throws what the controller's own command throws and
// leaves no trace in the log; accepted, it runs that command and is logged
// with the moment it came.
TEST_F(Commands, IssueRunsTheCommandAndLogsOnlyWhatItAccepts) {
  struct Refusal {
    Command command;
    const char* message;
  };
  for (const Refusal& c : {
           Refusal{Command::placePiece(Bar::shop, 2, {1, 0}), "Cannot place piece on (1, 0)"},
           Refusal{Command::addPieceToInventory(Bar::inventory, 0, 0),
                   "Cannot add piece to inventory slot 0"},
           Refusal{Command::moveKing({2, 2}), "Cannot move the king to (2, 2)"},
       }) {
    try {
      // The exception leaves the coroutine only when its task is run to the end, so run has to be
      // inside the try block.
      run(game.issue(c.command));
      ADD_FAILURE() << "accepted " << c.command.toJson().dump();
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  EXPECT_TRUE(game.commandLog().empty());
  EXPECT_TRUE(handled.empty());

  // The counts are read after the refusals and before the purchase, because a log entry holds the
  // moment a command came, without that command's own events.
  const auto eventsBefore = game.handledEventCount();
  const auto waitsBefore = game.waitsEnded();
  const Command buy = Command::addPieceToInventory(Bar::shop, 1, 1);
  run(game.issue(buy));
  EXPECT_EQ(handled, (std::vector<std::string>{"InventoryPlacePieceEvent", "BuyPieceEvent",
                                               "SpendPawnsEvent", "InventoryAddPieceEvent"}));
  EXPECT_EQ(game.handledEventCount(), eventsBefore + 4);
  EXPECT_EQ(game.waitsEnded(), waitsBefore + 4) << "one 50 ms pause per handled event";
  const Command step = Command::moveKing({0, 1});
  run(game.issue(step));
  EXPECT_EQ(king()->coord, Coord(0, 1));
  // The purchase is logged at the starting counts and the king's step four events and four waits
  // later, which is just what the purchase itself took.
  EXPECT_EQ(game.commandLog(),
            (std::vector<LoggedCommand>{{eventsBefore, waitsBefore, buy},
                                        {eventsBefore + 4, waitsBefore + 4, step}}));
}

// A round played with commands issued while its turn plays, and the same
// round played again from its seed and its log.
struct PlayedRound : RoundFixture {
  // The log holds commands but not the starting pawns, so a round that is to repeat another must
  // begin with the same amount.
  PlayedRound() { s.pawns = 20; }

  // Issues `command` while the turn plays: once `events` more events have
  // been handled and then `waits` more waits have ended.
  void issueDuringTurn(std::uint64_t events, std::uint64_t waits, Command command) {
    bool done = false;
    // The game and the flag are passed as parameters because a coroutine keeps its parameters in
    // its own frame, while captures would stay in the lambda object.
    auto turn = [](GameProvider& g, bool& d) -> Task<void> {
      co_await g.issue(Command::beginTurn());
      d = true;
    };
    spawn(turn(game, done));
    const auto start = game.handledEventCount();
    scheduler.runUntil([&] { return game.handledEventCount() >= start + events; });
    // Waits are counted from the moment the events were reached, not from the start of the turn.
    // With (4, 2) the command comes two waits after the fourth event; with (7, 0) this second
    // condition holds at once.
    const auto mark = game.waitsEnded();
    scheduler.runUntil([&] { return game.waitsEnded() >= mark + waits; });
    // Had the turn already ended, the command would fall between turns and the replay would prove
    // nothing about interleaving.
    ASSERT_FALSE(s.canPlace) << "the turn still plays";
    ASSERT_TRUE(game.canIssue(command));
    // Spawned, not run to its end, so that the command and the turn advance together until the
    // scheduler has nothing left to do.
    spawn(game.issue(command));
    scheduler.run();
    ASSERT_TRUE(done);
  }
};

TEST(CommandReplay, ASeedAndItsLogPlayTheRoundAgainEventForEvent) {
  PlayedRound played;
  played.run(played.game.issue(Command::placePiece(Bar::shop, 1, {1, 0})));
  played.run(played.game.issue(Command::addPieceToInventory(Bar::shop, 0, 0)));
  // At the end of the pauses of the king's step, then between two events of
  // the next turn.
  played.issueDuringTurn(4, 2, Command::addPieceToInventory(Bar::inventory, 0, 1));
  // The first turn moved the kept piece from place 0 to place 1 and this one moves it back, so
  // place 0 is filled at the end.
  played.issueDuringTurn(7, 0, Command::addPieceToInventory(Bar::inventory, 1, 0));
  const auto& log = played.game.commandLog();
  // Two commands before the turns, then a beginTurn and an inventory move for each of two turns: 2
  // + 2 * 2 = 6. Entries 2 and 3 are the first such pair.
  ASSERT_EQ(log.size(), 6u);
  EXPECT_GT(log[3].handledEvents, log[2].handledEvents) << "logged while the turn played";

  PlayedRound again;
  replayCommands(again.game, again.scheduler, log);
  EXPECT_EQ(again.handled, played.handled);
  // The second round logs what it replays, so equal logs mean that the commands came at the same
  // event and wait counts, not only in the same order.
  EXPECT_EQ(again.game.commandLog(), log);
  EXPECT_EQ(again.scheduler.now(), played.scheduler.now());
  EXPECT_EQ(again.s.pawns, played.s.pawns);
  ASSERT_NE(again.s.inventory.slots[0], nullptr);
  EXPECT_EQ(again.s.inventory.slots[0]->data->name, played.s.inventory.slots[0]->data->name);

  // The moment matters: the same commands, each run to its end before the
  // next, make another round.
  PlayedRound oneByOne;
  for (const auto& entry : log) oneByOne.run(oneByOne.game.issue(entry.command));
  EXPECT_NE(oneByOne.handled, played.handled);
}

TEST(CommandReplay, ALogThatDoesNotFitTheRoundIsRefused) {
  PlayedRound played;
  played.run(played.game.issue(Command::addPieceToInventory(Bar::shop, 1, 0)));
  played.run(played.game.issue(Command::beginTurn()));
  // A copy, so that its last entry can be changed below without touching the played round.
  auto log = played.game.commandLog();

  RoundFixture poor;  // the same seed, without the pawns the log spent
  poor.s.pawns = 0;
  EXPECT_THROW(replayCommands(poor.game, poor.scheduler, log), ReplayError);

  auto late = log;
  // The commands are still valid, but the last one now waits for a moment that does not come once
  // the round has run dry. Its index in the message is 1 because commands are counted from 0.
  late.back().waitsEnded += 100000;
  PlayedRound again;
  try {
    replayCommands(again.game, again.scheduler, late);
    ADD_FAILURE() << "replayed a moment the round never reaches";
  } catch (const ReplayError& e) {
    EXPECT_NE(std::string(e.what()).find("never reaches command 1"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace morvane
