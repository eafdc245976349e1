/*
 * Plays single rules of the game on a board and compares the outcome with exact numbers: hit
 * points, pawns, effect strengths and the kills that were handled. The piece tests set pieces up
 * through the round fixture, send events or a purchase through the game, then read the board, the
 * inventory or the event record. Two of them build a second RoundFixture so that their halves
 * share no state. The enemy tests at the end need no round and hand a board or a list of tiles
 * straight to the AI and wave services.
 */
#include <gtest/gtest.h>

#include "data/effects/effects.h"
#include "data/pieces/enemy_pieces/enemy_pieces.h"
#include "data/pieces/player_pieces/player_pieces.h"
#include "data/round_start.h"
#include "round_fixture.h"
#include "services/enemy_ai_service.h"
#include "services/enemy_wave_service.h"
#include "services/game_service.h"

namespace morvane {
namespace {

using testing::RoundFixture;

// Inheriting the round fixture lets a test body call put, apply and dispatch directly; gtest
// builds a fresh object per test, so no board carries over.
struct PieceRules : ::testing::Test, RoundFixture {};

// The neighbour and the ally stand on either side of the target, so only their side can explain
// why one is hurt and the other keeps its 4 hp.
TEST_F(PieceRules, ScoutHitsSplinterOntoEnemiesOnly) {
  auto scout = put<PlayerScout1PieceData>({0, 1});
  auto target = put<EnemyLancePieceData>({0, -2});
  auto neighbour = put<EnemyLancePieceData>({1, -2});
  auto ally = put<PlayerRook1PieceData>({-1, -2});
  apply<AddEffectEvent>(InstantDamageEffectData::instance(), scout, target, 2);
  EXPECT_EQ(target->hp, 1);
  EXPECT_EQ(neighbour->hp, 2);
  EXPECT_EQ(ally->hp, 4);
}

TEST_F(PieceRules, ASplinterKillCreditsNobody) {
  auto cannon = put<PlayerScout3PieceData>({0, 1});
  auto target = put<EnemyLancePieceData>({0, -3});
  auto crab = put<EnemyCrabPieceData>({1, -3});
  // One hit point makes the splinter lethal, while the lance survives the direct hit; the single
  // kill expected below is therefore the splinter's.
  crab->hp = 1;
  apply<AddEffectEvent>(InstantDamageEffectData::instance(), cannon, target, 1);
  EXPECT_EQ(handledMatching("KillPieceEvent"),
            (std::vector<std::string>{"KillPieceEvent(null > Crab)"}));
}

TEST_F(PieceRules, RookHitThreeTimesHealsThreeTwoOne) {
  auto rook = put<PlayerRook3PieceData>({0, 3});
  auto enemy = put<EnemyLancePieceData>({6, 6});
  for (int i = 0; i < 3; ++i) apply<DamagePieceEvent>(enemy, rook, 1);
  auto regrowth = firstDataType(rook->effects, *RegrowthEffectData::instance());
  ASSERT_NE(regrowth, nullptr);
  EXPECT_EQ(regrowth->strength, 9) << "3 hits of a Stronghold, 3 each";
  // The second half runs in its own round, so the hits on the first rook cannot affect the
  // regrowth measured here.
  RoundFixture r;
  auto castle = r.put<PlayerRook1PieceData>({0, 3});
  auto foe = r.put<EnemyLancePieceData>({6, 6});
  for (int i = 0; i < 3; ++i) r.apply<DamagePieceEvent>(foe, castle, 1);
  EXPECT_EQ(castle->hp, 1);
  r.s.turnIndex = 1;
  std::vector<int> healed;
  for (int i = 0; i < 3; ++i) {
    // Resetting to 1 before each turn measures every heal from the same base. Three hits of 1
    // leave regrowth at 3, which heals 3, 2 and 1 and is then gone from the effects.
    castle->hp = 1;
    r.beginTurn();
    healed.push_back(castle->hp - 1);
  }
  EXPECT_EQ(healed, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(firstDataType(castle->effects, *RegrowthEffectData::instance()), nullptr);
}

TEST_F(PieceRules, LassoNextToTheKingRecallsTheKnightAndLeaves) {
  auto knight = put<PlayerSquire2PieceData>({1, 1});
  // Buying from a shop slot takes the spell through the same path as a player's move: 10 pawns
  // become 7, and the recalled knight lands in the first inventory slot.
  s.shop.slots[0] = std::make_shared<ShopPiece>(std::make_shared<PlayerLassoPieceData>(), 0);
  s.pawns = 10;
  run(game.placePiece({1, 0}, s.shop.slots[0]));
  EXPECT_FALSE(knight->active);
  EXPECT_TRUE(king()->active);
  EXPECT_TRUE(king()->effects.empty());
  EXPECT_EQ(firstAtCoord(s.board.pieces, Coord{1, 0}), nullptr) << "the spell is gone";
  ASSERT_NE(s.inventory.slots[0], nullptr);
  EXPECT_EQ(s.inventory.slots[0]->data->name, "Knight");
  EXPECT_EQ(s.pawns, 7);
}

// Buys a moat, places it at c and returns the obstacles in board order, so callers check the order
// of creation as well as the places.
std::vector<Coord> obstaclesAfterMoatAt(RoundFixture& r, Coord c) {
  r.s.shop.slots[0] = std::make_shared<ShopPiece>(std::make_shared<PlayerMoatPieceData>(), 0);
  r.run(r.game.placePiece(c, r.s.shop.slots[0]));
  std::vector<Coord> obstacles;
  for (const auto& p : r.s.board.pieces) {
    if (p->data->name == "Obstacle") obstacles.push_back(p->coord);
  }
  return obstacles;
}

TEST_F(PieceRules, AMoatBecomesAHorizontalLineAndSkipsATakenNeighbour) {
  // The left and right neighbours come first and the moat's own tile last. With a rook on {0, 1},
  // only {2, 1} and {1, 1} are filled.
  EXPECT_EQ(obstaclesAfterMoatAt(*this, {1, 1}), (std::vector<Coord>{{0, 1}, {2, 1}, {1, 1}}));
  EXPECT_EQ(firstAtCoord(s.board.pieces, Coord{1, 1})->data->name, "Obstacle")
      << "the moat itself left";
  RoundFixture blocked;
  blocked.put<PlayerRook1PieceData>({0, 1});
  EXPECT_EQ(obstaclesAfterMoatAt(blocked, {1, 1}), (std::vector<Coord>{{2, 1}, {1, 1}}));
}

TEST_F(PieceRules, TentacleDiesAtTheFourthTurnStartAndPoisonsNeighbours) {
  s.turnIndex = 1;  // quiet turns: no wave arrives
  auto tentacle =
      std::make_shared<BoardPiece>(std::make_shared<PlayerTentaclePieceData>(), Coord{0, 3});
  // Goes through the add event because the curse checked next has to come from the piece joining
  // the board.
  dispatch<BoardAddPieceEvent>(tentacle);
  auto curse = firstDataType(tentacle->effects, *CurseEffectData::instance());
  ASSERT_NE(curse, nullptr);
  EXPECT_EQ(curse->strength, 1);
  for (int i = 0; i < 3; ++i) beginTurn();
  EXPECT_TRUE(tentacle->active);
  // Placed only after three turn starts, so the poison found on it can come from nothing but the
  // tentacle's death in the fourth.
  auto neighbour = put<EnemyLancePieceData>({0, 4});
  beginTurn();
  EXPECT_FALSE(tentacle->active);
  EXPECT_EQ(handledMatching("KillPieceEvent"),
            (std::vector<std::string>{"KillPieceEvent(Tentacle > Tentacle)"}));
  auto poison = firstDataType(neighbour->effects, *PoisonEffectData::instance());
  ASSERT_NE(poison, nullptr);
  EXPECT_EQ(poison->strength, 2);
}

TEST_F(PieceRules, ShellKillSummonsACursedTentacle) {
  auto shell = put<PlayerShell1PieceData>({0, 2});
  auto enemy = put<EnemyFrogPieceData>({0, 4});
  apply<AddEffectEvent>(InstantDamageEffectData::instance(), shell, enemy, 2);
  // The tentacle must stand on the tile the frog died on, with the same starting curse of 1 as one
  // that is added directly.
  auto tentacle = firstAtCoord(s.board.pieces, Coord{0, 4});
  ASSERT_NE(tentacle, nullptr);
  EXPECT_EQ(tentacle->data->name, "Tentacle");
  EXPECT_EQ(firstDataType(tentacle->effects, *CurseEffectData::instance())->strength, 1);
}

TEST_F(PieceRules, TwoGrainsGiveIncomeAndAKilledGrainCostsItsVault) {
  for (Coord c : {Coord{0, 1}, Coord{1, 0}}) {
    s.shop.slots[1] = std::make_shared<ShopPiece>(std::make_shared<PlayerGrain1PieceData>(), 1);
    // Refilling the purse before each purchase lets both grains be bought from the same starting
    // sum.
    s.pawns = 3;
    run(game.placePiece(c, s.shop.slots[1]));
  }
  auto enemy = put<EnemyFrogPieceData>({5, 5});
  // A round base makes the changes readable: the kill brings 4 pawns with two grains standing (20
  // to 24), and losing one grain takes 8 (24 to 16).
  s.pawns = 20;
  dispatch<KillPieceEvent>(king(), enemy);
  EXPECT_EQ(s.pawns, 24);
  dispatch<KillPieceEvent>(nullptr, firstAtCoord(s.board.pieces, Coord{0, 1}));
  EXPECT_EQ(s.pawns, 16);
}

TEST_F(PieceRules, TheBossHalvesDamageWithAFloorOfOne) {
  auto boss = put<EnemyBossPieceData>({5, 5});
  auto rook = put<PlayerRook1PieceData>({0, 3});
  // Half is rounded down but never below 1: damage 3 deals 1, 5 deals 2 and 7 deals 3.
  for (auto [damage, dealt] :
       std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {7, 3}}) {
    // Restored for each case, so the loss belongs to one hit and the boss stays alive.
    boss->hp = 10;
    apply<DamagePieceEvent>(rook, boss, damage);
    EXPECT_EQ(10 - boss->hp, dealt) << damage;
  }
  auto placed = std::make_shared<BoardPiece>(std::make_shared<EnemyBossPieceData>(), Coord{-5, -5});
  dispatch<BoardAddPieceEvent>(placed);
  EXPECT_EQ(firstDataType(placed->effects, *RegrowthEffectData::instance())->strength, 5);
}

TEST(EnemyAi, FrogsWalkTowardsTheKingEarlierMovesFirst) {
  struct Case {
    Coord frog;
    Coord expected;
  };
  // From {2, 2} the steps to {2, 1} and {1, 2} are equally close to the origin; expecting {2, 1}
  // pins the tie-break to the order of the move list.
  for (Case c : {Case{{3, 0}, {2, 0}}, Case{{2, 2}, {2, 1}}}) {
    Board board = newBoard();
    auto frog = std::make_shared<BoardPiece>(std::make_shared<EnemyFrogPieceData>(), c.frog);
    board.pieces.push_back(frog);
    auto moves = GameService::instance().getPieceMoves(board, *frog->data, frog->coord);
    EXPECT_EQ(EnemyAiService::instance().getPreferredMoveCoord(board, moves), c.expected);
  }
  Board boxed = newBoard();
  auto frog = std::make_shared<BoardPiece>(std::make_shared<EnemyFrogPieceData>(), Coord{3, 0});
  boxed.pieces.push_back(frog);
  // Frogs on the four orthogonal neighbours leave no free step, and the service must then answer
  // with no coordinate.
  for (Coord c : {Coord{3, -1}, Coord{4, 0}, Coord{3, 1}, Coord{2, 0}}) {
    boxed.pieces.push_back(std::make_shared<BoardPiece>(std::make_shared<EnemyFrogPieceData>(), c));
  }
  auto moves = GameService::instance().getPieceMoves(boxed, *frog->data, frog->coord);
  EXPECT_EQ(EnemyAiService::instance().getPreferredMoveCoord(boxed, moves), std::nullopt);
}

TEST(EnemyWaves, PointsBecomeEnemiesOnShuffledTiles) {
  struct Case {
    int points;
    std::size_t tiles;
    std::vector<int> costs;
  };
  // Points buy the dearest enemies first, one per tile: 10 gives 3+3+3+1, and 60 on five tiles
  // stops at 15 because the tiles run out.
  for (Case c : {Case{10, 24, {3, 3, 3, 1}}, Case{2, 24, {1, 1}}, Case{0, 24, {}},
                 Case{60, 5, {3, 3, 3, 3, 3}}}) {
    Rng rng(5);
    Board board = newBoard();
    board.pieces.clear();
    auto coords = board.borderCoords();
    coords.resize(c.tiles);
    auto wave = EnemyWaveService::instance().generateEnemyWave(rng, coords, c.points);
    std::vector<int> costs;
    for (std::size_t i = 0; i < wave.size(); ++i) {
      costs.push_back(std::static_pointer_cast<const EnemyPieceData>(wave[i]->data)->waveCost);
      // The service shuffles coords in place, so the list read here after the call is already in
      // the order the enemies were placed.
      EXPECT_EQ(wave[i]->coord, coords[i]) << "the first tiles of the shuffled list";
    }
    EXPECT_EQ(costs, c.costs) << c.points;
  }
  // One tile is kept for the boss and the escort is capped at 10: 12 tiles give 10 escorts, 5
  // tiles give 4. The boss comes first in the wave.
  for (auto [tiles, escort] : std::vector<std::pair<std::size_t, std::size_t>>{{12, 10}, {5, 4}}) {
    Rng rng(8);
    Board board = newBoard();
    auto coords = board.borderCoords();
    coords.resize(tiles);
    auto wave = EnemyWaveService::instance().generateEnemyBossWave(rng, coords);
    ASSERT_EQ(wave.size(), escort + 1);
    EXPECT_EQ(wave[0]->data->name, "False King");
  }
}

}  // namespace
}  // namespace morvane
