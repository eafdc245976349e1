#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/effects/effects.h"
#include "data/pieces/enemy_pieces/enemy_pieces.h"
#include "data/pieces/player_pieces/player_pieces.h"
#include "data/round_start.h"
#include "rules_fixture.h"
#include "services/effect_data_service.h"
#include "services/forecast.h"
#include "services/game_service.h"

namespace morvane {
namespace {

using testing::TestEnemyKind;

BoardPiecePtr at(std::shared_ptr<const PieceData> kind, Coord c) {
  return std::make_shared<BoardPiece>(std::move(kind), c);
}

// A new round's state (the king on (0, 0)) with the pieces placed and every
// piece's moves kept, as the controller keeps them after every change.
GameState stateWith(const std::vector<BoardPiecePtr>& pieces) {
  GameState s = newGameState();
  for (const auto& p : pieces) testing::place(s, p);
  for (const auto& p : s.board.pieces)
    s.pieceMoves[p] = GameService::instance().getPieceMoves(s.board, *p->data, p->coord);
  return s;
}

std::string describe(const std::vector<TileThreat>& threats) {
  std::string out;
  for (const auto& t : threats) {
    out += "(" + std::to_string(t.coord.x) + "," + std::to_string(t.coord.y) + ")" +
           std::to_string(t.damage);
    for (const auto& e : t.effects) out += " " + e.effect->name + std::to_string(e.strength);
    out += ";";
  }
  return out;
}

TEST(ForecastTest, TheHarmfulEffectTableNamesWhatHurtsItsTarget) {
  std::string harmful, summed;
  for (const auto& effect : EffectDataService::instance().effects) {
    if (const auto harm = harmOf(*effect)) {
      harmful += effect->name + " ";
      if (harm->summed) summed += effect->name + " ";
    }
  }
  EXPECT_EQ(harmful, "Damage Leech Weak Vulnerable Slowness Poison Curse ");
  EXPECT_EQ(summed, "Damage Leech ");
}

TEST(ForecastTest, EnemyThreatsCountTheDamageEachTileWouldTake) {
  const auto frog = [](Coord c) { return at(std::make_shared<EnemyFrogPieceData>(), c); };
  const auto lance = [](Coord c) { return at(std::make_shared<EnemyLancePieceData>(), c); };
  const auto rook = [](Coord c) { return at(std::make_shared<PlayerRook1PieceData>(), c); };
  const auto poisoner = [](Coord c) {
    auto poison = PoisonEffectData::instance();
    auto curse = CurseEffectData::instance();
    return at(std::make_shared<TestEnemyKind>(
                  5, std::vector<MoveChain>{{MoveEffect(poison, {-1, 0}, 2)},
                                            {MoveEffect(curse, {-1, 0}, 1)},
                                            {MoveEffect(poison, {-1, 0}, 1)}}),
              c);
  };
  struct Case {
    const char* name;
    std::vector<BoardPiecePtr> pieces;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"a frog's diagonals, the king's tile among them",
       {frog({1, 1})},
       "(2,0)1;(0,0)1;(2,2)1;(0,2)1;"},
      {"two frogs on one tile add up",
       {frog({1, 1}), frog({-1, 1})},
       "(2,0)1;(0,0)2;(2,2)1;(0,2)2;(-2,0)1;(-2,2)1;"},
      // The ray stops at the first piece: the rook takes it, the king behind
      // is safe; a frog in the way is not hurt by its own side.
      {"a lance's ray stops at the first piece",
       {rook({1, 0}), lance({2, 0}), frog({2, -2})},
       "(2,-1)1;(3,0)1;(4,0)1;(2,1)1;(2,2)1;(1,0)1;(3,-3)1;(1,-3)1;(3,-1)1;(1,-1)1;"},
      {"effects that cannot be summed are named with their strengths",
       {poisoner({1, 0})},
       "(0,0)0 Poison3 Curse1;"},
      {"the player's own moves threaten nothing", {rook({1, 0})}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(describe(enemyThreats(stateWith(c.pieces))), c.expected);
  }
}

TEST(ForecastTest, FriendlyFireFlagsTheKingAndAlliesAPieceWouldHarm) {
  const auto herbalist = std::make_shared<PlayerHerbalist1PieceData>();
  const auto minstrel = std::make_shared<PlayerMinstrel1PieceData>();
  GameState s = stateWith({at(std::make_shared<PlayerRook1PieceData>(), {3, 0}),
                           at(std::make_shared<EnemyFrogPieceData>(), {0, -3})});
  const Board& board = s.board;

  struct Case {
    std::shared_ptr<const PieceData> kind;
    Coord coord;
    FriendlyFire expected;
  };
  const std::vector<Case> cases{
      {herbalist, {1, 0}, FriendlyFire::king},   // leeches the 1-hp king beside it
      {herbalist, {2, 0}, FriendlyFire::ally},   // leeches the rook, misses the king
      {herbalist, {0, 2}, FriendlyFire::none},   // nobody in reach
      {herbalist, {0, -2}, FriendlyFire::none},  // leeches the frog only
      {minstrel, {1, 0}, FriendlyFire::none},    // a supporter helps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind->name + " at " + std::to_string(c.coord.x) + "," +
                 std::to_string(c.coord.y));
    EXPECT_EQ(friendlyFireAt(board, *c.kind, c.coord), c.expected);
  }

  // The pieces hit, each once: the king is the loud one.
  const auto moves = GameService::instance().getPieceMoves(board, *herbalist, {1, 0});
  const auto hits = friendlyHits(board, *herbalist, moves);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], (FriendlyHit{{0, 0}, true}));
  // An enemy's moves are never friendly fire.
  EXPECT_TRUE(friendlyHits(board, EnemyFrogPieceData(), moves).empty());
}

}  // namespace
}  // namespace morvane
