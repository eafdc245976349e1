/*
 * Exercises the rules from the state up: a new round's schedule, the random source, move patterns
 * on a board, and the handler that applies events to a GameState. The event tests share the
 * HandlerTest fixture, which hands one event at a time straight to the handler and then reads the
 * state it left. ally() and foe() build pieces with 5 hp unless told otherwise, which keeps the
 * expected numbers apart from the catalogue. Several tests run a chain of events on one state, so
 * a step added in the middle shifts what is expected after it.
 */
#include <gtest/gtest.h>

#include "data/effects/poison_effect_data.h"
#include "data/pieces/player_pieces/player_pieces.h"
#include "data/round_start.h"
#include "data/turns/turn_data.h"
#include "ports/virtual_scheduler.h"
#include "rules_fixture.h"
#include "services/game_event_handler_service.h"
#include "services/game_service.h"
#include "test_support.h"

namespace morvane {
namespace {

using namespace morvane::testing;

TEST(GameStateTest, ANewRoundStartsWithTheScheduleAndEmptyBars) {
  GameState s = newGameState();
  EXPECT_EQ(s.pawns, 3);
  EXPECT_EQ(s.turnIndex, 0);
  // The one piece is the king. It is on the board but not yet in the turn order, so the handler
  // tests that need it there put it there themselves.
  EXPECT_EQ(s.board.pieces.size(), 1u);
  EXPECT_TRUE(s.turnOrder.empty());
  EXPECT_TRUE(s.pieceMoves.empty());
  EXPECT_EQ(s.shop.slots.size(), 5u);
  EXPECT_EQ(s.shop.count, 2);
  EXPECT_EQ(s.inventory.slots.size(), 6u);
  EXPECT_EQ(s.inventory.count, 2);
  ASSERT_EQ(s.turns.size(), 26u);
  // index -> (name, expands, wave points or -1)
  struct Row {
    int index;
    const char* name;
    bool expands;
    int points;
  };
  // Rows sample the schedule rather than list all 26 turns. Enemy waves stand on every fourth
  // index from 0 to 20 and gain 10 points each time; every second one, at 4, 12 and 20, also
  // expands the board. A turn without wave points is folded into -1 by value_or.
  for (Row r : {Row{0, "Enemy Wave", false, 10}, Row{1, "Peace", false, -1},
                Row{4, "Enemy Wave", true, 20}, Row{8, "Enemy Wave", false, 30},
                Row{12, "Enemy Wave", true, 40}, Row{16, "Enemy Wave", false, 50},
                Row{20, "Enemy Wave", true, 60}, Row{23, "Peace", false, -1},
                Row{24, "Boss Wave", false, 30}, Row{25, "The End", false, -1}}) {
    const TurnData& t = *s.turns[static_cast<std::size_t>(r.index)];
    EXPECT_EQ(t.name, r.name) << r.index;
    EXPECT_EQ(t.expandsBoard, r.expands) << r.index;
    EXPECT_EQ(wavePointsOf(t).value_or(-1), r.points) << r.index;
  }
  EXPECT_EQ(s.turns[24]->color, 0xFF8800FFu);
  EXPECT_EQ(std::get<TextSpanData>(s.turns[25]->description[0]).text, "Slay the false king to win");
}

TEST(GameStateTest, RandomSourcesAreWriteOnceAndShopFillChecksItsLength) {
  GameState s = newGameState();
  // Reading the turn's source before it is set throws, so a missing set-up shows at once instead
  // of yielding draws from some default seed.
  EXPECT_THROW(s.turnRng(), std::logic_error);
  s.setRoundRng(Rng(1));
  s.setTurnRng(Rng(2));
  EXPECT_THROW(s.setRoundRng(Rng(3)), std::logic_error);
  EXPECT_THROW(s.setTurnRng(Rng(3)), std::logic_error);
  s.shop.upgrade();
  EXPECT_EQ(s.shop.count, 3);
  auto piece = std::make_shared<ShopPiece>(std::make_shared<TestPlayerKind>(), 0);
  // The shop has just grown to three open slots, so a roll of two is refused: fill wants as many
  // entries as count.
  EXPECT_THROW(s.shop.fill({piece, piece}), std::logic_error);
  // Two more upgrades take the count from 3 to 5, the number of slots, which is the top level. The
  // inventory needs four, from 2 to 6.
  for (int i = 0; i < 2; ++i) s.shop.upgrade();
  EXPECT_EQ(s.shop.count, 5);
  EXPECT_TRUE(s.shop.maxLevel());
  for (int i = 0; i < 4; ++i) s.inventory.upgrade();
  EXPECT_EQ(s.inventory.count, 6);
  EXPECT_TRUE(s.inventory.maxLevel());
}

TEST(RngTest, DrawsAreReproducibleUniformAndBounded) {
  Rng a(42), b(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.nextInt(1000), b.nextInt(1000));
  EXPECT_EQ(a.nextInt(1), 0);
  EXPECT_NE(a.nextSeed(), b.nextInt(7)) << "nextInt(1) still advanced the generator";
  Rng c(7);
  std::vector<int> counts(6, 0);
  for (int i = 0; i < 60000; ++i) ++counts[static_cast<std::size_t>(c.nextInt(6))];
  // 60000 draws over six values give 10000 each on average, with a standard deviation of about 91,
  // so 500 leaves a margin of more than five deviations. The seed is fixed, so the counts are the
  // same on every run.
  for (int n : counts) EXPECT_NEAR(n, 10000, 500);
  std::int64_t top = 0;
  // 2^32 is the largest bound accepted; one more throws below. A top value above 2^31 shows that
  // the draws reach the upper half of that range and are not cut to 31 bits.
  for (int i = 0; i < 1000; ++i) top = std::max(top, c.nextInt(std::int64_t{1} << 32));
  EXPECT_GT(top, std::int64_t{1} << 31);
  EXPECT_THROW(c.nextInt(0), std::invalid_argument);
  EXPECT_THROW(c.nextInt((std::int64_t{1} << 32) + 1), std::invalid_argument);
}

TEST(RngTest, ShuffleWalksFromTheEnd) {
  // The walk draws nextInt(i) for i = n ... 2: replaying those draws on a fresh
  // generator with the same seed reproduces the permutation.
  Rng a(9), b(9);
  std::vector<int> list{0, 1, 2, 3, 4};
  a.shuffle(list);
  std::vector<int> expected{0, 1, 2, 3, 4};
  // With five elements the first pass swaps index 4 with a draw from 0 to 4, so an element may
  // also stay where it is. The last pass has i = 2; index 0 alone would have nothing left to swap
  // with. Another direction or bound would change what a given seed produces.
  for (std::size_t i = expected.size(); i >= 2; --i) {
    std::swap(expected[i - 1],
              expected[static_cast<std::size_t>(b.nextInt(static_cast<std::int64_t>(i)))]);
  }
  EXPECT_EQ(list, expected);
}

// Moves along one ray of three steps (1,0), (2,0), (3,0) for a mover at (0,0).
std::vector<MoveTargetType> rayTypes(const EffectDataPtr& effect, bool moverIsPlayer,
                                     std::vector<BoardPiecePtr> pieces) {
  Board board = newBoard();
  // Replaces whatever the new board came with, so the king cannot stand in the ray's way. The
  // mover is not on the board either: getPieceMoves gets its kind and its tile as arguments.
  board.pieces = std::move(pieces);
  MoveChain chain{MoveEffect(effect, {1, 0}, 1), MoveEffect(effect, {2, 0}, 1),
                  MoveEffect(effect, {3, 0}, 1)};
  std::shared_ptr<PieceData> kind;
  if (moverIsPlayer)
    kind = std::make_shared<TestPlayerKind>(1, std::vector<MoveChain>{chain});
  else
    kind = std::make_shared<TestEnemyKind>(1, std::vector<MoveChain>{chain});
  std::vector<MoveTargetType> types;
  // The result has one type per step in chain order, also for the steps past a blocking piece,
  // which is why the expected lists below always hold three entries.
  for (const Move& m : GameService::instance().getPieceMoves(board, *kind, Coord{0, 0}))
    types.push_back(m.targetType);
  return types;
}

// Only the kinds a rule hooks are offered to it; the set follows the hooks
// written, the data a piece carries now, and a resolver that takes every event.
TEST(ResolverKinds, RulesAreOfferedOnlyTheKindsTheyHook) {
  const PlayerRook1PieceData rook;
  EXPECT_TRUE(rook.mayResolve(EventKind::DamagePieceEvent));
  EXPECT_FALSE(rook.mayResolve(EventKind::BeginTurnEvent));
  const PlayerKingPieceData king;
  // A kind that hooks nothing is offered no event, so the king's data answers false for each of
  // these.
  for (auto kind : {EventKind::DamagePieceEvent, EventKind::BeginTurnEvent, EventKind::VoidEvent})
    EXPECT_FALSE(king.mayResolve(kind));
  EXPECT_TRUE(PoisonEffectData::instance()->mayResolve(EventKind::BeginTurnEvent));
  EXPECT_FALSE(PoisonEffectData::instance()->mayResolve(EventKind::DamagePieceEvent));

  auto piece = std::make_shared<BoardPiece>(std::make_shared<PlayerKingPieceData>(), Coord{0, 0});
  EXPECT_FALSE(piece->mayResolve(EventKind::DamagePieceEvent));
  // The same BoardPiece gets other data, as a change of kind in play would do. Had the answer been
  // stored when the piece was built, the rook's hook would be passed over from here on.
  piece->data = std::make_shared<PlayerRook1PieceData>();
  EXPECT_TRUE(piece->mayResolve(EventKind::DamagePieceEvent)) << "a piece asks its data now";

  struct Everything final : EventResolver<GameState> {
    // Overriding resolveEvent itself bypasses the separate hooks, so there is no telling which
    // kinds it cares about. It has to count as hooking all of them, or events would silently skip
    // it.
    EventPtr resolveEvent(const EventPtr& e, GameState&) const override { return e; }
  };
  EXPECT_EQ(EventResolver<GameState>::hookedKindsOf<Everything>(), EventKindSet::all());
  struct Nothing final : EventResolver<GameState> {};
  EXPECT_TRUE(EventResolver<GameState>::hookedKindsOf<Nothing>().empty());
}

TEST(GameServiceTest, AChainStopsAtTheFirstPieceAndClassifiesBySide) {
  using T = MoveTargetType;
  auto damage = std::make_shared<FoeEffect>();
  auto heal = std::make_shared<FriendEffect>();
  auto marker = std::make_shared<MarkerEffect>();
  // The free tile before the foe is blank, the foe's own tile is valid, and the tile past it is
  // invalid because the chain has ended there.
  EXPECT_EQ(rayTypes(damage, true, {foe({2, 0})}),
            (std::vector<T>{T::blank, T::valid, T::invalid}));
  EXPECT_EQ(rayTypes(damage, true, {ally({2, 0})}),
            (std::vector<T>{T::blank, T::invalid, T::invalid}));
  EXPECT_EQ(rayTypes(damage, true, {foe({1, 0}), foe({2, 0})}),
            (std::vector<T>{T::valid, T::invalid, T::invalid}));
  // A piece the effect cannot touch still blocks: the first step is invalid and so are the free
  // tiles behind it.
  EXPECT_EQ(rayTypes(heal, true, {foe({1, 0})}),
            (std::vector<T>{T::invalid, T::invalid, T::invalid}));
  EXPECT_EQ(rayTypes(heal, true, {ally({1, 0})}),
            (std::vector<T>{T::valid, T::invalid, T::invalid}));
  // Sides are relative to the mover. For an enemy the player's piece is the opponent, so the same
  // effect that hit foes above is now valid on an ally and invalid on a foe.
  EXPECT_EQ(rayTypes(damage, false, {ally({2, 0})}),
            (std::vector<T>{T::blank, T::valid, T::invalid}));
  EXPECT_EQ(rayTypes(damage, false, {foe({2, 0})}),
            (std::vector<T>{T::blank, T::invalid, T::invalid}));
  // The marker affects neither side, so no piece can make a step valid, while free tiles are still
  // blank.
  EXPECT_EQ(rayTypes(marker, true, {foe({3, 0})}),
            (std::vector<T>{T::blank, T::blank, T::invalid}));
  EXPECT_EQ(rayTypes(damage, true, {}), (std::vector<T>{T::blank, T::blank, T::blank}))
      << "bounds play no part";
}

TEST(GameServiceTest, ChainsKeepTheirOrderAndAnEmptyPatternHasNoMoves) {
  auto damage = std::make_shared<FoeEffect>();
  Board board = newBoard();
  TestPlayerKind kind(1, {{MoveEffect(damage, {0, -1}, 1)}, {MoveEffect(damage, {0, -1}, 1)}});
  auto chains = GameService::instance().getPieceMoveChains(board, kind, Coord{4, 4});
  ASSERT_EQ(chains.size(), 2u) << "equal-looking chains are all kept";
  // Steps are offsets from the mover: (4, 4) plus (0, -1) gives (4, 3).
  EXPECT_EQ(chains[1][0].coord, Coord(4, 3));
  EXPECT_TRUE(GameService::instance().getPieceMoves(board, TestPlayerKind(), Coord{0, 0}).empty());
}

// Members are built in the order written and destroyed in reverse. scope holds on to scheduler, so
// scheduler has to come first. The handler is one shared instance, whereas the state s is new for
// each test.
struct HandlerTest : ::testing::Test {
  VirtualScheduler scheduler;
  ScopedScheduler scope{scheduler};
  GameState s = newGameState();
  GameEventHandlerService& h = GameEventHandlerService::instance();

  template <class E, class... A>
  void handle(A&&... args) {
    h.handleEvent(*makeEvent<E>(std::forward<A>(args)...), s);
  }
};

TEST_F(HandlerTest, DamageGoesThroughShieldsAndNeverBelowZero) {
  struct Case {
    int hp, shield, damage, hpAfter, shieldAfter;
  };
  // The shield takes damage first and hp takes the rest. With hp 5, shield 2 and damage 5, the
  // shield absorbs 2 and the other 3 leave hp 2. With hp 2, shield 1 and damage 10, 9 get past the
  // shield and hp stops at 0.
  for (Case c :
       {Case{5, 2, 5, 2, 0}, Case{5, 5, 2, 5, 3}, Case{5, 3, 2, 5, 1}, Case{2, 1, 10, 0, 0}}) {
    auto t = foe({1, 0});
    t->hp = c.hp;
    t->shield = c.shield;
    handle<DamagePieceEvent>(nullptr, t, c.damage);
    EXPECT_EQ(t->hp, c.hpAfter);
    EXPECT_EQ(t->shield, c.shieldAfter);
  }
  auto p = ally({1, 1});
  p->hp = 4;
  handle<HealPieceEvent>(p, 3);
  EXPECT_EQ(p->hp, 5) << "healing stops at maxHp";
}

TEST_F(HandlerTest, EffectsMergeIntoTheStandingOneOfTheirKind) {
  auto stackKind = std::make_shared<FoeEffect>();
  auto maxKind = std::make_shared<FriendEffect>();
  auto target = foe({1, 0}), first = ally({0, 1}), second = ally({0, 2});
  handle<AddEffectEvent>(stackKind, first, target, 2);
  handle<AddEffectEvent>(maxKind, first, target, 2);
  // The stacking kind adds up, 2 + 3 = 5, and the max kind keeps the larger of 2 and 1. Merging
  // changes the standing effect, which keeps its first source even though a second piece added to
  // it.
  handle<AddEffectEvent>(std::make_shared<FoeEffect>(), second, target, 3);
  handle<AddEffectEvent>(maxKind, second, target, 1);
  ASSERT_EQ(target->effects.size(), 2u);
  EXPECT_EQ(target->effects[0]->strength, 5) << "another object of the same class is the same kind";
  EXPECT_EQ(target->effects[0]->source(), first);
  EXPECT_EQ(target->effects[1]->strength, 2);
  auto effect = target->effects[0];
  // Strength is set to 0 by hand so that the decrement meets its lower limit: it stays at 0 and
  // the effect remains until it is removed by its own event.
  effect->strength = 0;
  handle<DecrementEffectStrengthEvent>(effect);
  EXPECT_EQ(effect->strength, 0);
  handle<RemoveEffectEvent>(effect);
  ASSERT_EQ(target->effects.size(), 1u);
  handle<RemoveEffectEvent>(effect);
  EXPECT_EQ(target->effects.size(), 1u) << "removing a kind that is gone does nothing";
}

TEST_F(HandlerTest, BoardAdditionsKeepPlayersAheadAndIgnoreTakenTiles) {
  auto king = s.board.pieces[0];
  s.turnOrder = {king};
  auto e1 = foe({3, 0}), a1 = ally({1, 0}), e2 = foe({3, 1}), a2 = ally({1, 1});
  // Enemies and players arrive in turn. e1 goes behind the king, a1 slips in between them, e2
  // joins the end and a2 lands after a1, so each side keeps its order of arrival.
  for (const auto& p : {e1, a1, e2, a2}) handle<BoardAddPieceEvent>(p);
  EXPECT_EQ(s.turnOrder, (std::vector<BoardPiecePtr>{king, a1, a2, e1, e2}));
  // The tile (3, 0) belongs to e1. The newcomer is dropped from both lists; were it added to one
  // alone, board and turn order would disagree.
  handle<BoardAddPieceEvent>(ally({3, 0}));
  EXPECT_EQ(s.board.pieces.size(), 5u);
  EXPECT_EQ(s.turnOrder.size(), 5u);
  handle<BoardRemovePieceEvent>(a1);
  EXPECT_FALSE(a1->active);
  EXPECT_EQ(s.turnOrder, (std::vector<BoardPiecePtr>{king, a2, e1, e2}));
  handle<BoardRemovePieceEvent>(a1);  // inactive: nothing
  EXPECT_EQ(s.board.pieces.size(), 4u);
  // Moving the king has two side effects that other pieces do not share here: the board's center
  // follows it, and the king's move for this turn is used up.
  handle<BoardMovePieceEvent>(king, Coord{0, 1});
  EXPECT_EQ(s.board.center, Coord(0, 1));
  EXPECT_FALSE(s.canMoveKing);
  handle<BoardMovePieceEvent>(a1, Coord{5, 5});
  EXPECT_EQ(a1->coord, Coord(1, 0)) << "an inactive piece does not move";
}

TEST_F(HandlerTest, SpeedChangesStayWithinTheirSide) {
  auto king = s.board.pieces[0];
  std::vector<BoardPiecePtr> players{king, ally({1, 0}), ally({2, 0}), ally({3, 0})};
  std::vector<BoardPiecePtr> foes{foe({0, 3}), foe({1, 3})};
  s.turnOrder = players;
  s.turnOrder.insert(s.turnOrder.end(), foes.begin(), foes.end());
  // A positive change moves a piece toward the front. From index 2, five steps would pass the
  // start of the list, so the piece stops at index 0.
  handle<ChangePieceSpeedEvent>(players[2], 5);
  EXPECT_EQ(s.turnOrder[0], players[2]);
  handle<ChangePieceSpeedEvent>(foes[0], -5);
  EXPECT_EQ(s.turnOrder.back(), foes[0]);
  EXPECT_EQ(s.turnOrder[4], foes[1]);
  handle<ChangePieceSpeedEvent>(foes[0], 5);
  EXPECT_EQ(s.turnOrder[4], foes[0]) << "an enemy never moves ahead of a player piece";
  // The king is at index 1 by now. Ten places back would take it past the end, but the player side
  // ends at index 3.
  handle<ChangePieceSpeedEvent>(players[0], -10);
  EXPECT_EQ(s.turnOrder[3], players[0]) << "a player piece never moves behind an enemy";
  auto stranger = ally({6, 6});
  auto before = s.turnOrder;
  // A piece that is not in the turn order has no place to move from, so the order stays as it was.
  handle<ChangePieceSpeedEvent>(stranger, 1);
  EXPECT_EQ(s.turnOrder, before);
}

TEST_F(HandlerTest, TurnsBeginAndEndWithTheirResets) {
  // Index 4 is the first turn in the schedule that expands the board, hence the size of 9 below.
  s.turnIndex = 4;
  handle<BeginTurnEvent>();
  EXPECT_FALSE(s.canPlace);
  EXPECT_FALSE(s.canMoveKing);
  EXPECT_EQ(s.board.size, 9);
  auto p = ally({1, 0});
  // The piece must be on the board and in the turn order before the turn ends, for the shield and
  // hasActed resets to reach it.
  place(s, p);
  p->shield = 3;
  handle<ExecutePieceTurnEvent>(p);
  EXPECT_EQ(s.actingPiece, p);
  EXPECT_TRUE(p->hasActed);
  EXPECT_EQ(h.pauseBeforeMs(*makeEvent<EndTurnEvent>()), 200)
      << "the board rests before a turn ends";
  EXPECT_EQ(h.pauseBeforeMs(*makeEvent<BeginTurnEvent>()), 0);
  handle<EndTurnEvent>();
  EXPECT_TRUE(s.canPlace);
  EXPECT_TRUE(s.canMoveKing);
  EXPECT_EQ(s.actingPiece, nullptr);
  EXPECT_EQ(s.turnIndex, 5);
  EXPECT_EQ(p->shield, 0);
  EXPECT_FALSE(p->hasActed);
  // 25 is the last of the 26 turns, so ending it does not advance the index. canPlace is cleared
  // first because the earlier EndTurnEvent had left it true, and the reset would otherwise not be
  // seen.
  s.turnIndex = 25;
  s.canPlace = false;
  handle<EndTurnEvent>();
  EXPECT_EQ(s.turnIndex, 25);
  EXPECT_TRUE(s.canPlace);
}

TEST_F(HandlerTest, PawnsShopInventoryXpAndRankUps) {
  handle<SpendPawnsEvent>(5);
  EXPECT_EQ(s.pawns, -2) << "prices are checked before dispatch, not here";
  handle<GainPawnsEvent>(4);
  EXPECT_EQ(s.pawns, 2);
  auto kind = std::make_shared<TestPlayerKind>();
  // Two pieces for the two slots open at the start. The roll has to be filled in before
  // UpgradeShopEvent, since with a count of 3 it would be refused for its length.
  std::vector<ShopPiecePtr> roll{std::make_shared<ShopPiece>(kind, 0),
                                 std::make_shared<ShopPiece>(kind, 1)};
  handle<FillShopEvent>(roll);
  handle<BuyPieceEvent>(roll[1]);
  // Buying empties the piece's own slot and the others do not move up, so a slot number stays good
  // for the rest of the turn.
  EXPECT_EQ(s.shop.slots[0], roll[0]);
  EXPECT_EQ(s.shop.slots[1], nullptr);
  handle<UpgradeShopEvent>();
  handle<UpgradeInventoryEvent>();
  EXPECT_EQ(s.shop.count, 3);
  EXPECT_EQ(s.inventory.level, 1);
  auto inv = std::make_shared<InventoryPiece>(kind, 1);
  handle<InventoryAddPieceEvent>(inv);
  EXPECT_EQ(s.inventory.slots[1], inv);
  handle<InventoryRemovePieceEvent>(inv);
  EXPECT_EQ(s.inventory.slots[1], nullptr);
  handle<IncrementXpEvent>(inv);
  handle<RankUpEvent>(inv);
  EXPECT_EQ(inv->xp, 1) << "a kind without upgrade keeps its data and xp";
  EXPECT_EQ(inv->data, kind);
}

}  // namespace
}  // namespace morvane
