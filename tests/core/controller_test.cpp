/*
 * Exercises the round's controller: what it allows, the words it refuses with, and what a command
 * changes once it is carried out. Most tests set the round state directly, ask a check or issue a
 * command, then compare the pawns, slots, board and list of handled events. A command that is run
 * has finished when the call returns; a spawned one goes only as far as its first wait, and the
 * scheduler must then be run to complete it, which is how bursts and waiting commands are made.
 * Later tests play whole turns, compare kept moves with fresh ones, and drive the game's state
 * machine without a round.
 */
#include <gtest/gtest.h>
#include <functional>

#include "data/effects/effects.h"
#include "data/pieces/enemy_pieces/enemy_pieces.h"
#include "data/pieces/player_pieces/player_pieces.h"
#include "providers/command_replay.h"
#include "providers/turn_forecast.h"
#include "round_fixture.h"
#include "services/game_service.h"

namespace morvane {
namespace {

using testing::RoundFixture;

// The helpers write straight into the bars, without paying or dispatching anything, and return the
// piece so that a test can pass the same object to the controller. The slot given to a piece must
// match its place in the array.
struct Controller : ::testing::Test, RoundFixture {
  ShopPiecePtr offer(int slot, PieceDataPtr kind) {
    auto p = std::make_shared<ShopPiece>(std::move(kind), slot);
    s.shop.slots[static_cast<std::size_t>(slot)] = p;
    return p;
  }
  InventoryPiecePtr keep(int slot, PieceDataPtr kind) {
    auto p = std::make_shared<InventoryPiece>(std::move(kind), slot);
    s.inventory.slots[static_cast<std::size_t>(slot)] = p;
    return p;
  }
};

TEST_F(Controller, ANewRoundHasItsFirstShopMovesAndMetaState) {
  EXPECT_EQ(s.pawns, 3);
  ASSERT_NE(s.shop.slots[0], nullptr);
  ASSERT_NE(s.shop.slots[1], nullptr);
  // A new shop deals to its first two slots, so tests that need an offer of their own often use
  // slot 2 or later.
  EXPECT_EQ(s.shop.slots[2], nullptr);
  EXPECT_EQ(std::static_pointer_cast<const PlayerPieceData>(s.shop.slots[0]->data)->tier, 3)
      << "special slot";
  EXPECT_EQ(std::static_pointer_cast<const PlayerPieceData>(s.shop.slots[1]->data)->tier, 0);
  // The king's moves are more than its steps: 24 moves are kept for it, while kingMoveCoords gives
  // eight tiles for the same position.
  EXPECT_EQ(game.getMovesOf(king()).size(), 24u);
  EXPECT_EQ(game.getPiecePlacementCoords().size(), 8u);
  EXPECT_EQ(meta.state(), GameMetaState::idle);
  EXPECT_EQ(s.turnOrder, (std::vector<BoardPiecePtr>{king()}));
}

TEST_F(Controller, PlacementTilesComeFromSpawnMarkersOfKingAndFlags) {
  put<PlayerRook1PieceData>({1, 0});
  EXPECT_EQ(game.getPiecePlacementCoords().size(), 7u) << "a piece next to the king takes a tile";
  // From (0, 3) the flag's markers reach two tiles, to (0, 5), which placement accepts although it
  // lies outside the board.
  put<PlayerFlagPieceData>({0, 3});
  auto coords = game.getPiecePlacementCoords();
  EXPECT_NE(std::find(coords.begin(), coords.end(), Coord(0, 5)), coords.end())
      << "a flag reaches past the border";
  // This piece was never put on the board, so no moves are kept for it; asking must give an empty
  // list and not fail.
  EXPECT_TRUE(game.getMovesOf(std::make_shared<BoardPiece>(
                                  std::make_shared<PlayerGrain1PieceData>(), Coord{9, 9}))
                  .empty());
}

TEST_F(Controller, CanBuyPieceChecksSlotContentAndPrice) {
  offer(2, std::make_shared<PlayerRook1PieceData>());
  s.pawns = 2;
  struct Case {
    int slot;
    int pawns;
    bool expected;
  };
  // Slots -1 and 5 lie on either side of the valid 0..4 and slot 3 is empty, all with pawns to
  // spare. The rook in slot 2 costs 3, so 2 pawns are refused and 3 are just enough.
  for (Case c : {Case{-1, 9, false}, Case{5, 9, false}, Case{3, 9, false}, Case{2, 2, false},
                 Case{2, 3, true}}) {
    s.pawns = c.pawns;
    EXPECT_EQ(game.canBuyPiece(c.slot), c.expected) << c.slot << " with " << c.pawns;
  }
}

TEST_F(Controller, InventoryChecksAllowMergesOnlyIntoTheSameUpgradableKind) {
  s.pawns = 10;
  keep(0, std::make_shared<PlayerRook3PieceData>());
  keep(1, std::make_shared<PlayerScout1PieceData>());
  auto rookOffer = offer(2, std::make_shared<PlayerRook3PieceData>());
  auto scoutOffer = offer(3, std::make_shared<PlayerScout1PieceData>());
  // The kinds are equal here, so the refusal comes from the occupant's tier alone.
  EXPECT_FALSE(game.canAddPieceToInventory(0, rookOffer)) << "a top tier takes no merges";
  EXPECT_FALSE(game.canAddPieceToInventory(1, rookOffer)) << "another kind";
  EXPECT_TRUE(game.canAddPieceToInventory(1, scoutOffer));
  // With a count of 4 the places 0 to 3 are open: 3 is accepted, 4 exists but is locked, and 6 is
  // past the end of the bar.
  s.inventory.count = 4;
  EXPECT_TRUE(game.canAddPieceToInventory(3, scoutOffer)) << "the last unlocked place";
  EXPECT_FALSE(game.canAddPieceToInventory(4, scoutOffer)) << "a locked place";
  EXPECT_FALSE(game.canAddPieceToInventory(6, scoutOffer));
  EXPECT_FALSE(game.canAddPieceToInventory(1, s.inventory.slots[1])) << "its own slot";
  // Place 2 is open and empty, so it is the piece that is refused: the king stands on the board
  // and belongs to neither bar.
  EXPECT_FALSE(game.canAddPieceToInventory(2, king()));
}

TEST_F(Controller, PlacementIsRefusedDuringATurnAndWithoutAKing) {
  auto piece = offer(2, std::make_shared<PlayerRook1PieceData>());
  s.pawns = 10;
  EXPECT_TRUE(game.canPlacePiece({1, 0}, piece));
  EXPECT_FALSE(game.canPlacePiece({3, 3}, piece)) << "not a placement tile";
  // Piece, tile and pawns are the same as in the accepted call above; only the phase differs.
  s.canPlace = false;
  EXPECT_FALSE(game.canPlacePiece({1, 0}, piece));
  s.canPlace = true;
  s.board.removePiece(king());
  EXPECT_FALSE(game.canPlacePiece({1, 0}, piece));
  // Calling placePiece directly must be guarded as well, since a caller can reach it without
  // asking canPlacePiece first.
  EXPECT_THROW(runTask(scheduler, game.placePiece({1, 0}, piece)), std::logic_error);
}

// The eight tiles around the king at the centre.
const std::vector<Coord> kAroundKing{{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                     {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// Every refused placement names what is wrong, the words the player reads;
// the command's refusal is the same, and it is none exactly when the check
// passes.
TEST(ControllerRefusals, EveryRefusedPlacementSaysWhatIsWrongWithTheTile) {
  using Bar = Command::Bar;
  struct Case {
    const char* name;
    std::function<void(RoundFixture&)> arrange;
    Command command;
    std::optional<std::string> reason;
  };
  const auto none = [](RoundFixture&) {};
  const auto boxIn = [](RoundFixture& r) {
    for (Coord c : kAroundKing) r.put<PlayerRook1PieceData>(c);
  };
  // Both commands aim at (0, 1), a free tile beside the king, so where they are refused the cause
  // is what the case arranged and not the tile.
  const Command keptTo = Command::placePiece(Bar::inventory, 0, {0, 1});
  const Command offerTo = Command::placePiece(Bar::shop, 2, {0, 1});
  // The order of the reasons matters where several apply. A king with no tile left is named before
  // a taken tile, a tile out of reach or a missing price, because no other tile or offer would
  // help. A flag at (3, 0) opens (3, 2), and the king then no longer counts as boxed in.
  const std::vector<Case> cases{
      {"beside the king", none, keptTo, std::nullopt},
      {"a taken tile",
       [](RoundFixture& r) {
         r.put<PlayerRook1PieceData>({1, 0});
       },
       Command::placePiece(Bar::inventory, 0, {1, 0}), "That tile is taken"},
      {"the king's own tile", none, Command::placePiece(Bar::inventory, 0, {0, 0}),
       "That tile is taken"},
      {"out of reach", none, Command::placePiece(Bar::inventory, 0, {3, 3}),
       "Place next to your king or a flag"},
      {"beside a flag",
       [](RoundFixture& r) {
         r.put<PlayerFlagPieceData>({0, 3});
       },
       Command::placePiece(Bar::inventory, 0, {0, 5}), std::nullopt},
      {"an offer unpaid", [](RoundFixture& r) { r.s.pawns = 2; }, offerTo,
       "Not enough pawns to buy the Rook: it costs 3"},
      {"an offer paid", none, offerTo, std::nullopt},
      {"mid-turn", [](RoundFixture& r) { r.s.canPlace = false; }, keptTo,
       "The turn is still playing"},
      {"no king", [](RoundFixture& r) { r.s.board.removePiece(r.king()); }, keptTo,
       "There is no king to place beside"},
      {"boxed in, a taken tile", boxIn, keptTo, GameProvider::kBoxedInRefusal},
      {"boxed in, a free tile", boxIn, Command::placePiece(Bar::inventory, 0, {3, 3}),
       GameProvider::kBoxedInRefusal},
      {"boxed in, an offer unpaid",
       [&](RoundFixture& r) {
         boxIn(r);
         r.s.pawns = 0;
       },
       offerTo, GameProvider::kBoxedInRefusal},
      {"boxed in with a flag",
       [&](RoundFixture& r) {
         boxIn(r);
         r.put<PlayerFlagPieceData>({3, 0});
       },
       Command::placePiece(Bar::inventory, 0, {3, 2}), std::nullopt},
      {"a replay", [](RoundFixture& r) { r.game.setWatching(true); }, keptTo,
       "A replay cannot be changed"},
  };
  for (const Case& c : cases) {
    RoundFixture r;
    r.s.pawns = 10;
    r.s.shop.slots[2] = std::make_shared<ShopPiece>(std::make_shared<PlayerRook1PieceData>(), 2);
    r.s.inventory.slots[0] =
        std::make_shared<InventoryPiece>(std::make_shared<PlayerScout1PieceData>(), 0);
    // Runs after the common set-up so that a case can override it, for example by lowering the 10
    // pawns to 2 or 0.
    c.arrange(r);
    EXPECT_EQ(r.game.refusal(c.command), c.reason) << c.name;
    // The check and the refusal are asked separately about the same piece and tile; a case fails
    // if one allows what the other refuses.
    EXPECT_EQ(r.game.canPlacePiece(c.command.coord, r.game.commandPiece(c.command)),
              !c.reason.has_value())
        << c.name;
  }
}

// A click on an offer the player cannot pay for, and a purchase into the
// inventory, say what is short; a full place says why it takes nothing.
TEST(ControllerRefusals, PurchasesAndInventoryMovesSayWhy) {
  using Bar = Command::Bar;
  RoundFixture r;
  r.s.shop.slots[2] = std::make_shared<ShopPiece>(std::make_shared<PlayerRook1PieceData>(), 2);
  r.s.inventory.slots[0] =
      std::make_shared<InventoryPiece>(std::make_shared<PlayerScout1PieceData>(), 0);
  r.s.pawns = 2;
  EXPECT_EQ(r.game.purchaseRefusal(2), "Not enough pawns to buy the Rook: it costs 3");
  // An empty slot has no price, so its own message comes and not the one about pawns.
  EXPECT_EQ(r.game.purchaseRefusal(3), "Shop slot 3 is empty");
  EXPECT_EQ(r.game.refusal(Command::addPieceToInventory(Bar::shop, 2, 1)),
            "Not enough pawns to buy the Rook: it costs 3");
  // With the price covered, the refusal turns to the place: 0 holds a scout, which a rook cannot
  // merge into, and 2 is still locked. The attempt above aimed at the free place 1, which left the
  // price as its only obstacle.
  r.s.pawns = 3;
  EXPECT_EQ(r.game.purchaseRefusal(2), std::nullopt);
  EXPECT_EQ(r.game.refusal(Command::addPieceToInventory(Bar::shop, 2, 0)),
            "Only a piece of the same kind and tier merges there");
  EXPECT_EQ(r.game.refusal(Command::addPieceToInventory(Bar::shop, 2, 2)),
            "That inventory place is locked");
}

// Placing on the king's last free tile is foreseen by the placement's
// forecast for what each kind leaves on the board, and what is foreseen is
// what placing it does.
TEST(ControllerBoxedIn, TheLastFreeTileIsForeseenForWhatEachKindLeaves) {
  struct Case {
    const char* name;
    PieceDataPtr kind;
    std::vector<Coord> free;  // around the king; the rest is taken
    Coord coord;
    bool boxesIn;
  };
  const std::vector<Coord> lastOne{{0, 1}}, rightColumn{{1, -1}, {1, 0}, {1, 1}};
  // The same free tiles give different answers by kind. With the right column free, a scout at (1,
  // 0) leaves (1, -1) and (1, 1), while a wall there takes those too. With one tile free, a scout
  // closes it, a lasso or tornado does not stay on it, and a flag adds markers of its own.
  for (const Case& c : {
           Case{"a piece on the last tile",
                std::make_shared<PlayerScout1PieceData>(),
                lastOne,
                {0, 1},
                true},
           Case{"a piece with tiles to spare",
                std::make_shared<PlayerScout1PieceData>(),
                rightColumn,
                {1, 0},
                false},
           Case{"a flag opens tiles of its own",
                std::make_shared<PlayerFlagPieceData>(),
                lastOne,
                {0, 1},
                false},
           Case{"a lasso casts and goes",
                std::make_shared<PlayerLassoPieceData>(),
                lastOne,
                {0, 1},
                false},
           Case{"a tornado casts and goes",
                std::make_shared<PlayerTornadoPieceData>(),
                lastOne,
                {0, 1},
                false},
           Case{"a wall fills the column",
                std::make_shared<PlayerWallPieceData>(),
                rightColumn,
                {1, 0},
                true},
           Case{"a moat's line leaves the column's ends",
                std::make_shared<PlayerMoatPieceData>(),
                rightColumn,
                {1, 0},
                false},
       }) {
    RoundFixture r;
    // The tiles a case does not list as free are filled with rooks, so the free list alone decides
    // how many are left beside the king.
    for (Coord t : kAroundKing) {
      if (std::find(c.free.begin(), c.free.end(), t) == c.free.end())
        r.put<PlayerRook1PieceData>(t);
    }
    // A king already boxed in would make the placement's effect impossible to tell, so this has to
    // hold before anything is forecast.
    ASSERT_FALSE(r.game.kingBoxedIn()) << c.name;
    auto kept = std::make_shared<InventoryPiece>(c.kind, 0);
    r.s.inventory.slots[0] = kept;
    // The forecast is made from the state before the real placement below, which changes that
    // state.
    const TurnForecast with =
        forecastTurn(r.s, Command::placePiece(Command::Bar::inventory, 0, c.coord));
    ASSERT_TRUE(with.played) << c.name;
    // The turn without the placement is compared with the turn that has it, so boxesInKing speaks
    // of what the placement brings about.
    EXPECT_EQ(compareForecasts(forecastTurn(r.s), with).boxesInKing, c.boxesIn) << c.name;
    // The same piece is now really placed, which holds the forecast to the controller's own
    // outcome.
    r.run(r.game.placePiece(c.coord, kept));
    EXPECT_EQ(r.game.kingBoxedIn(), c.boxesIn) << c.name << ": once placed";
    EXPECT_EQ(r.game.getPiecePlacementCoords().empty(), c.boxesIn) << c.name;
  }
}

TEST_F(Controller, UpgradesAndRerollsFollowThePriceTables) {
  // Level 3 is the shop's maximum, so even 100 pawns buy no further level. The inventory goes one
  // further: it can still be upgraded at 3 and stops at 4.
  s.shop.level = 3;
  s.pawns = 100;
  EXPECT_FALSE(game.canUpgradeShop());
  s.inventory.level = 3;
  s.pawns = 15;
  EXPECT_TRUE(game.canUpgradeInventory());
  s.inventory.level = 4;
  EXPECT_FALSE(game.canUpgradeInventory());
  s.pawns = 2;
  // A reroll costs 3. With 2 pawns it must throw before anything is spent, and the amount is
  // checked right after.
  EXPECT_THROW(runTask(scheduler, game.rerollShop()), std::logic_error);
  EXPECT_EQ(s.pawns, 2);
  s.pawns = 3;
  // Cleared so that the list below holds the events of this one reroll; the RerollShopEvent itself
  // is handled last, after the paying, filling and rolling.
  handled.clear();
  run(game.rerollShop());
  EXPECT_EQ(s.pawns, 0);
  EXPECT_EQ(handled, (std::vector<std::string>{"SpendPawnsEvent", "FillShopEvent", "RollShopEvent",
                                               "RerollShopEvent"}));
}

// Keys pressed faster than a command is carried out: each command waits for
// the one before it and is checked against the pawns it left, so no burst
// spends pawns the player does not have or passes a level's maximum.
TEST(ControllerBurst, ABurstOfCommandsNeverSpendsPawnsThePlayerDoesNotHave) {
  struct Case {
    const char* name;
    int pawns;
    std::vector<Command> burst;
    int pawnsAfter, shopLevel, inventoryLevel, refused;
  };
  const Command reroll = Command::rerollShop(), shop = Command::upgradeShop(),
                inventory = Command::upgradeInventory();
  // Worked through: 3 pawns pay for the first reroll and the other four commands are refused. 5
  // pawns leave 2 after one reroll. Shop upgrades cost 3, 9 and 18, so 100 becomes 70 at level 3
  // and the other seven of ten are refused. 9 pawns cover three commands at 3 each.
  for (const Case& c : {
           Case{"R R R U I with 3 pawns", 3, {reroll, reroll, reroll, shop, inventory}, 0, 0, 0, 4},
           Case{"R R with 5 pawns", 5, {reroll, reroll}, 2, 0, 0, 1},
           Case{"ten shop upgrades with plenty", 100, std::vector<Command>(10, shop),
                100 - 3 - 9 - 18, 3, 0, 7},
           Case{"R U I with just enough", 9, {reroll, shop, inventory}, 0, 1, 1, 0},
       }) {
    RoundFixture round;
    round.s.pawns = c.pawns;
    std::vector<std::string> refusals;
    // A command that turns out to be impossible when its turn comes is reported through this
    // callback, with the reason as text.
    round.game.commandRefused = [&](const Command&, const std::string& why) {
      refusals.push_back(why);
    };
    for (const Command& command : c.burst) {
      // The whole burst has to pass canIssue here, before the first command has spent anything;
      // one stopped at this point would be missing from the refusals counted below. The check that
      // protects the pawns is thus the later one, made when a command's wait is over.
      if (round.game.canIssue(command)) spawn(round.game.issue(command));
    }
    round.scheduler.run();
    EXPECT_EQ(round.s.pawns, c.pawnsAfter) << c.name;
    EXPECT_EQ(round.s.shop.level, c.shopLevel) << c.name;
    EXPECT_EQ(round.s.inventory.level, c.inventoryLevel) << c.name;
    EXPECT_EQ(refusals.size(), static_cast<std::size_t>(c.refused)) << c.name;
    // For the ten upgrades this is 10 - 7 = 3 entries, so replaying the log does not run into the
    // refused ones.
    EXPECT_EQ(round.game.commandLog().size(), c.burst.size() - static_cast<std::size_t>(c.refused))
        << c.name << ": only what was carried out is logged";
    for (const auto& why : refusals) EXPECT_FALSE(why.empty()) << c.name;
  }
}

// A kept round or a replay whose log has two commands at one moment (as the
// game wrote them before commands waited for each other) is refused where the
// second comes, not played into pawns the player never had.
TEST(ControllerBurst, ALogWithTwoCommandsAtOneMomentIsRefused) {
  // This round is not played; it only supplies the counts at which a new round stands, so that
  // both log entries name a moment the replay reaches at once.
  RoundFixture round;
  round.s.pawns = 3;
  const auto at = round.game.handledEventCount();
  const auto waits = round.game.waitsEnded();
  std::vector<LoggedCommand> log(2, LoggedCommand{at, waits, Command::rerollShop()});
  RoundFixture replay;
  replay.s.pawns = 3;
  try {
    replayCommands(replay.game, replay.scheduler, log);
    FAIL() << "two rerolls at one moment were played";
  } catch (const ReplayError& e) {
    // Commands are numbered from 0, so this names the second reroll.
    EXPECT_NE(std::string(e.what()).find("command 1"), std::string::npos) << e.what();
  }
  // The refusal comes while the first reroll may still be under way, so the scheduler is run out
  // before the pawns are checked.
  replay.scheduler.run();
  EXPECT_EQ(replay.s.pawns, 0) << "the first reroll, and only it";
}

// A purchase that waits for a reroll names the piece the player chose: the
// reroll replaces it, and the piece the slot holds then is not bought instead.
TEST_F(Controller, AWaitingPurchaseBuysThePieceChosenOrNothing) {
  offer(1, std::make_shared<PlayerRook1PieceData>());
  // Enough for the reroll and the purchase together, so a lack of pawns cannot be what stops the
  // second command.
  s.pawns = 20;
  std::vector<std::string> refusals;
  game.commandRefused = [&](const Command&, const std::string& why) { refusals.push_back(why); };
  spawn(game.issue(Command::rerollShop()));
  // Issued while the rook is still on offer, but it has to wait for the reroll. By then slot 1 no
  // longer holds that rook, so nothing is bought and only the reroll's 3 pawns are gone.
  spawn(game.issue(Command::addPieceToInventory(Command::Bar::shop, 1, 0)));
  scheduler.run();
  EXPECT_EQ(s.pawns, 20 - 3);
  EXPECT_EQ(s.inventory.slots[0], nullptr);
  EXPECT_EQ(refusals, std::vector<std::string>{"That piece is no longer there"});
}

// One shop piece bought twice in one moment (a double click) is paid once.
TEST_F(Controller, TheSamePieceBoughtTwiceAtOnceIsBoughtOnce) {
  offer(2, std::make_shared<PlayerRook1PieceData>());
  s.pawns = 20;
  const Command buy = Command::addPieceToInventory(Command::Bar::shop, 2, 0);
  // The second purchase names the other open place, so it cannot be refused as a merge or for a
  // full place; what stops it is that the offer has been sold.
  const Command again = Command::addPieceToInventory(Command::Bar::shop, 2, 1);
  spawn(game.issue(buy));
  spawn(game.issue(again));
  scheduler.run();
  EXPECT_EQ(s.pawns, 20 - 3);
  EXPECT_NE(s.inventory.slots[0], nullptr);
  EXPECT_EQ(s.inventory.slots[1], nullptr);
}

TEST_F(Controller, BuyingIntoTheInventoryIsHandledInAttachmentOrder) {
  auto piece = offer(1, std::make_shared<PlayerScout1PieceData>());
  // The scout costs 3, which is all a new round has, so the pawns end at 0.
  run(game.addPieceToInventory(0, piece));
  EXPECT_EQ(handled, (std::vector<std::string>{"InventoryPlacePieceEvent", "BuyPieceEvent",
                                               "SpendPawnsEvent", "InventoryAddPieceEvent"}));
  EXPECT_EQ(s.pawns, 0);
  EXPECT_EQ(s.shop.slots[1], nullptr);
  ASSERT_NE(s.inventory.slots[0], nullptr);
  // The purchase makes a new inventory piece with an id of its own, so the shop piece cannot stand
  // for it afterwards.
  EXPECT_FALSE(s.inventory.slots[0]->id == piece->id) << "a new piece in the inventory";
}

TEST_F(Controller, MergesAddExperienceAndRankUp) {
  struct Case {
    int occupantXp, mergedXp;
    std::string expectedName;
    int expectedXp;
  };
  // A merge adds the merged piece's experience plus 1, and a scout ranks up at 3, keeping the
  // rest. So 2 + 0 + 1 = 3 gives an Archer with 0, 2 + 2 + 1 = 5 an Archer with 2, and 0 + 0 + 1 =
  // 1 stays a Scout.
  for (Case c : {Case{2, 0, "Archer", 0}, Case{2, 2, "Archer", 2}, Case{0, 0, "Scout", 1}}) {
    RoundFixture r;
    auto occupant = std::make_shared<InventoryPiece>(std::make_shared<PlayerScout1PieceData>(), 0);
    occupant->xp = c.occupantXp;
    r.s.inventory.slots[0] = occupant;
    auto merged = std::make_shared<InventoryPiece>(std::make_shared<PlayerScout1PieceData>(), 1);
    merged->xp = c.mergedXp;
    r.s.inventory.slots[1] = merged;
    r.run(r.game.addPieceToInventory(0, merged));
    // The occupant is changed in place: the same object takes on the next tier's data, so pointers
    // to it stay valid after the merge.
    EXPECT_EQ(occupant->data->name, c.expectedName);
    EXPECT_EQ(occupant->xp, c.expectedXp);
    EXPECT_EQ(r.s.inventory.slots[1], nullptr);
  }
}

TEST_F(Controller, ARecallWithFullVisibleSlotsFillsTheFirstLockedSlot) {
  // These two fill the places open at the start, which leaves the recalled piece only the locked
  // ones; the lock stops the player's moves but not a recall.
  keep(0, std::make_shared<PlayerScout1PieceData>());
  keep(1, std::make_shared<PlayerScout1PieceData>());
  auto knight = put<PlayerSquire2PieceData>({1, 1});
  apply<AddEffectEvent>(RecallEffectData::instance(), king(), knight, 1);
  ASSERT_NE(s.inventory.slots[2], nullptr);
  EXPECT_EQ(s.inventory.slots[2]->data->name, "Knight");
  // Together with the recalled Knight in place 2 this fills all six places.
  for (int i = 3; i < 6; ++i) keep(i, std::make_shared<PlayerScout1PieceData>());
  auto other = put<PlayerSquire2PieceData>({1, 0});
  apply<AddEffectEvent>(RecallEffectData::instance(), king(), other, 1);
  EXPECT_FALSE(other->active) << "with every slot full the piece only leaves the board";
}

TEST_F(Controller, MovingTheKingClosesItsMoveAtOnceAndMovesTheCentre) {
  // spawn carries the move to its first wait. The right to move is taken before that, so a second
  // move issued in between is refused even though the king still stands at (0, 0).
  spawn(game.moveKing({1, 0}));
  EXPECT_FALSE(s.canMoveKing) << "before the move is handled";
  EXPECT_EQ(king()->coord, Coord(0, 0));
  scheduler.run();
  EXPECT_EQ(king()->coord, Coord(1, 0));
  // The board is centred on the king, so its centre has to follow the step.
  EXPECT_EQ(s.board.center, Coord(1, 0));
}

// The king's step and the start of a turn have their checks beside them: a
// refused command throws, dispatches nothing and changes nothing.
TEST(ControllerRefusals, KingMovesAndTurnStartsOutsideTheirChecks) {
  struct Case {
    const char* name;
    std::function<void(RoundFixture&)> arrange;
    std::function<Task<void>(GameProvider&)> command;
  };
  // Each case fails for one cause. The second step goes to (1, 1), a neighbour of the king's new
  // tile, so only the spent move forbids it. The paused and running cases leave canPlace as it
  // was, and the last case closes canPlace without touching the meta state, which shows that
  // beginTurn asks both.
  const std::vector<Case> cases{
      {"teleport", [](RoundFixture&) {},
       [](GameProvider& g) {
         return g.moveKing({3, 3});
       }},
      {"second king move",
       [](RoundFixture& r) {
         r.run(r.game.moveKing({1, 0}));
       },
       [](GameProvider& g) {
         return g.moveKing({1, 1});
       }},
      {"king onto a piece",
       [](RoundFixture& r) {
         r.put<PlayerScout1PieceData>({0, 1});
       },
       [](GameProvider& g) {
         return g.moveKing({0, 1});
       }},
      {"begin while paused", [](RoundFixture& r) { r.meta.pause(); },
       [](GameProvider& g) { return g.beginTurn(); }},
      {"begin while running", [](RoundFixture& r) { r.meta.markRunning(); },
       [](GameProvider& g) { return g.beginTurn(); }},
      {"begin outside the planning phase", [](RoundFixture& r) { r.s.canPlace = false; },
       [](GameProvider& g) { return g.beginTurn(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoundFixture r;
    c.arrange(r);
    // Taken after the arrangement, because the second king move has already handled events and
    // shifted the centre by then.
    const auto handledBefore = r.handled.size();
    const Coord center = r.s.board.center;
    const int turn = r.s.turnIndex;
    const bool canMoveKing = r.s.canMoveKing;
    EXPECT_THROW(r.run(c.command(r.game)), std::logic_error);
    EXPECT_EQ(r.handled.size(), handledBefore) << "nothing dispatched";
    EXPECT_EQ(r.s.board.center, center);
    EXPECT_EQ(r.king()->coord, center);
    EXPECT_EQ(r.s.turnIndex, turn);
    EXPECT_EQ(r.s.canMoveKing, canMoveKing);
  }
}

TEST_F(Controller, TheKingMayStepOnceToAnEmptyTileOfItsMovementMoves) {
  EXPECT_TRUE(game.canMoveKing({1, 0}));
  EXPECT_TRUE(game.canMoveKing({-1, -1}));
  EXPECT_FALSE(game.canMoveKing({0, 0})) << "its own tile";
  EXPECT_FALSE(game.canMoveKing({2, 0})) << "two tiles away";
  EXPECT_EQ(game.kingMoveCoords().size(), 8u);
  EXPECT_TRUE(game.canBeginTurn());
  // After this step (2, 0) is a direct neighbour of the king, so the refusal below comes from the
  // one step allowed and not from the distance.
  run(game.moveKing({1, 0}));
  EXPECT_TRUE(game.kingMoveCoords().empty());
  EXPECT_FALSE(game.canMoveKing({2, 0}));
}

TEST_F(Controller, AKingOnlyTurnTakesItsExactTime) {
  s.turnIndex = 1;
  // The clock is virtual and moves only by the waits themselves, so the total can be exact: 150
  // before the king acts, 650 for its step, 450 for the end of the turn and 150 for pawns and shop
  // make 1400.
  const auto start = scheduler.now();
  beginTurn();
  // BeginTurn 50, TurnEvent 50, next-piece 50, the king's step 50 + 600,
  // EndTurn 50 + 200 + 200, pawns 50, shop fill 50, roll 50.
  EXPECT_EQ(scheduler.now() - start, 1400);
  EXPECT_EQ(s.turnIndex, 2);
  // The 3 pawns of a new round and 3 gained at the end of the turn.
  EXPECT_EQ(s.pawns, 6);
  EXPECT_TRUE(s.canPlace);
  EXPECT_EQ(meta.state(), GameMetaState::idle);
}

TEST_F(Controller, WavesArriveOnTheBorderOfTheGrownBoard) {
  s.turnIndex = 4;
  beginTurn();
  // A board of size 9 reaches (9 - 1) / 2 = 4 tiles from its centre, so an enemy on the border has
  // 4 as the larger of its two distances.
  EXPECT_EQ(s.board.size, 9);
  int enemies = 0;
  for (const auto& p : s.board.pieces) {
    if (p->isPlayer()) continue;
    ++enemies;
    EXPECT_EQ(std::max(std::abs(p->coord.x), std::abs(p->coord.y)), 4) << p->coord.toString();
  }
  EXPECT_EQ(enemies, 8) << "20 points: six cost-3 enemies and two frogs";
}

TEST_F(Controller, AnEnemyKilledEarlierInTheTurnDoesNotAct) {
  s.turnIndex = 1;
  auto frog = put<EnemyFrogPieceData>({1, 1});
  // With one hit point left the frog falls to the king, which acts before it. The turn must then
  // pass over a piece that was still on the board when the turn began.
  frog->hp = 1;
  beginTurn();
  EXPECT_FALSE(frog->active);
  EXPECT_TRUE(handledMatching("ExecutePieceTurnEvent(Frog)").empty());
  EXPECT_EQ(handledMatching("ExecuteNextPieceTurnEvent").size(), 1u)
      << "the loop ran one step fewer";
}

TEST_F(Controller, TheRoundIsWonAfterTheFinalTurnWithoutABossAndLostWithoutAKing) {
  // Turn 25 is the last. Without a boss on the board its end wins the round, and the statistics
  // count it once as played and once as won.
  s.turnIndex = 25;
  beginTurn();
  EXPECT_EQ(meta.state(), GameMetaState::won);
  EXPECT_EQ(statistics.roundStatistics()->roundsWon, 1);
  EXPECT_EQ(statistics.roundStatistics()->roundsPlayed, 1);

  RoundFixture withBoss;
  withBoss.s.turnIndex = 25;
  // Placed far from the king, so that it is still on the board when the turn ends. The round is
  // then neither won nor lost and the turn index stays at 25.
  withBoss.put<EnemyBossPieceData>({6, 6});
  withBoss.beginTurn();
  EXPECT_EQ(withBoss.meta.state(), GameMetaState::idle) << "the final turn repeats";
  EXPECT_EQ(withBoss.s.turnIndex, 25);

  RoundFixture bothDie;
  bothDie.s.turnIndex = 25;
  auto boss = bothDie.put<EnemyBossPieceData>({6, 6});
  boss->hp = 1;
  // King and boss are both removed before the turn, so at its end there is no boss left to prevent
  // a win and no king either; the result shows which is asked first.
  bothDie.apply<DamagePieceEvent>(nullptr, bothDie.king(), 1);
  bothDie.apply<DamagePieceEvent>(nullptr, boss, 1);
  bothDie.beginTurn();
  EXPECT_EQ(bothDie.meta.state(), GameMetaState::lost) << "the king check comes first";
}

TEST_F(Controller, TheBossArrivesAtTheEndOfTheBossTurn) {
  // One turn before the last: the boss comes at the end of turn 24, so it is there to be fought in
  // turn 25.
  s.turnIndex = 24;
  beginTurn();
  EXPECT_NE(firstBoss(s.board.pieces), nullptr);
  EXPECT_EQ(meta.state(), GameMetaState::idle);
}

TEST_F(Controller, PlacingCountsAUseAndActingAnother) {
  s.turnIndex = 1;
  auto piece = offer(1, std::make_shared<PlayerScout1PieceData>());
  // Usage rises to 1 with the placement and to 2 when the scout acts in the turn. The purchase is
  // counted apart from both and stays at 1.
  run(game.placePiece({0, 1}, piece));
  EXPECT_EQ(statistics.roundStatistics()->pieceUsage.count("Scout"), 1);
  beginTurn();
  EXPECT_EQ(statistics.roundStatistics()->pieceUsage.count("Scout"), 2);
  EXPECT_EQ(statistics.roundStatistics()->piecesBought, 1);
}

TEST_F(Controller, SameSeedSameShopsAndWavesAndARerollShiftsThem) {
  auto playTwoWaves = [](bool reroll) {
    RoundFixture r(77);
    std::vector<std::string> seen;
    auto record = [&] {
      // Empty slots are recorded as well, so the lists also differ when the same pieces lie in
      // different slots.
      for (const auto& p : r.s.shop.slots) seen.push_back(p ? p->data->name : "-");
      for (const auto& p : r.s.board.pieces) seen.push_back(p->data->name + p->coord.toString());
    };
    record();
    if (reroll) {
      r.s.pawns = 3;
      // The only difference between the two ways of playing. The reroll takes extra draws from the
      // seeded sequence, so the shops and waves after it come out differently.
      r.run(r.game.rerollShop());
    }
    for (int i = 0; i < 5; ++i) {
      r.king()->hp = 1;  // keep the round going whatever the wave does
      r.beginTurn();
      if (r.meta.finished()) break;
    }
    record();
    return seen;
  };
  // Each call plays a new round from seed 77, so nothing but the seed can make the two lists
  // agree.
  EXPECT_EQ(playTwoWaves(false), playTwoWaves(false));
  EXPECT_NE(playTwoWaves(false), playTwoWaves(true));
}

// Moves are only worked out again where the board changed; after any handled
// event they must equal a full computation from the board as it stands. Left
// to itself, the controller must have them up to date whenever the next
// piece's turn is about to be resolved (the rules read its moves then).
TEST(ControllerMoves, KeptMovesEqualAFullComputationAfterEveryEvent) {
  // The first pass brings the moves up to date after each event and then compares them, which
  // tests the partial computation. The second makes no such call and looks only at
  // ExecuteNextPieceTurnEvent, which tests that the controller did it in time on its own.
  for (const bool leftToItself : {false, true}) {
    for (std::int64_t seed : {1, 7, 38}) {
      SCOPED_TRACE(::testing::Message()
                   << "seed " << seed << (leftToItself ? ", left to itself" : ""));
      RoundFixture r(seed);
      int checked = 0, mismatches = 0;
      r.game.afterEventHandled = [&](const EventPtr& e) {
        if (leftToItself && e->kind() != EventKind::ExecuteNextPieceTurnEvent) return;
        if (!leftToItself) r.game.recomputePieceMoves();
        for (const auto& piece : r.s.board.pieces) {
          const auto full =
              GameService::instance().getPieceMoves(r.s.board, *piece->data, piece->coord);
          const auto& kept = r.game.getMovesOf(piece);
          // The lists are compared entry by entry, so the order of the moves has to match as well
          // as their tile, target type and effect.
          bool same = kept.size() == full.size();
          for (std::size_t i = 0; same && i < full.size(); ++i) {
            same = kept[i].coord == full[i].coord && kept[i].targetType == full[i].targetType &&
                   kept[i].effect == full[i].effect;
          }
          mismatches += same ? 0 : 1;
          ++checked;
        }
      };
      // Buy and place whatever the shop offers, nearest placement first, so the
      // board fills, fights, loses pieces and moves them around.
      for (int turn = 0; turn < 12 && !r.meta.finished(); ++turn) {
        for (int slot = 0; slot < static_cast<int>(Shop::kSlots); ++slot) {
          const auto& piece = r.s.shop.slots[static_cast<std::size_t>(slot)];
          if (!piece || !r.game.canBuyPiece(slot)) continue;
          for (const Coord& c : r.game.getPiecePlacementCoords()) {
            if (!r.game.canPlacePiece(c, piece)) continue;
            r.run(r.game.placePiece(c, piece));
            // One placement uses up the offer and changes the placement tiles, so the loop over
            // them must not go on.
            break;
          }
        }
        // The king's step also shifts the board's centre, so moves are compared on a board that
        // has moved and not only on one that has filled up.
        if (const auto steps = r.game.kingMoveCoords(); !steps.empty())
          r.run(r.game.moveKing(steps.front()));
        r.run(r.game.beginTurn());
      }
      // A lower bound on the comparisons made, without which the test would also pass if the
      // callback never ran. It is smaller for the second pass, which looks at one kind of event
      // only.
      EXPECT_GT(checked, leftToItself ? 40 : 100);
      EXPECT_EQ(mismatches, 0);
    }
  }
}

TEST(GameMeta, StateMachineFollowsItsTable) {
  VirtualScheduler scheduler;
  ScopedScheduler scope(scheduler);
  StatisticsProvider statistics;
  AchievementsProvider achievements;
  GameMetaProvider meta;
  // Statistics and achievements are handed over before the first change of state, since losing a
  // round is written to the statistics below.
  meta.update(&achievements, &statistics);
  int notes = 0;
  auto sub = meta.listen([&] { ++notes; });
  EXPECT_EQ(meta.state(), GameMetaState::initializing);
  EXPECT_FALSE(meta.finished());
  meta.markRunning();
  EXPECT_EQ(meta.state(), GameMetaState::initializing)
      << "dispatches during set-up do not make it running";
  meta.begin();
  EXPECT_EQ(meta.state(), GameMetaState::idle);
  meta.markRunning();
  meta.pause();
  EXPECT_EQ(meta.state(), GameMetaState::running) << "no pause while running";
  meta.markIdle();
  meta.pause();
  EXPECT_EQ(meta.state(), GameMetaState::paused);
  // A pause holds against both markRunning and markIdle, so events that are still being finished
  // cannot end it; unpause does.
  meta.markRunning();
  meta.markIdle();
  EXPECT_EQ(meta.state(), GameMetaState::paused);
  // The eight requests since listen are markRunning, begin, markRunning, pause, markIdle, pause,
  // markRunning and markIdle. Four of them left the state as it was, so a listener must not take a
  // notification as proof of a change.
  EXPECT_EQ(notes, 8) << "every request notifies, changed or not";
  meta.unpause();
  meta.lose();
  EXPECT_EQ(meta.state(), GameMetaState::lost);
  EXPECT_EQ(statistics.cumulativeStatistics()->roundsPlayed, 1);
  EXPECT_EQ(statistics.cumulativeStatistics()->roundsWon, 0);
  // A lost round stays lost: a late markIdle, such as the end of a turn may bring, must not reopen
  // it.
  meta.markIdle();
  EXPECT_TRUE(meta.finished());
  EXPECT_EQ(toString(meta.state()), "GameMetaState.lost");
}

}  // namespace
}  // namespace morvane
