#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/pieces/enemy_pieces/enemy_pieces.h"
#include "data/pieces/player_pieces/player_pieces.h"
#include "providers/turn_forecast.h"
#include "round_fixture.h"

namespace morvane {
namespace {

using testing::RoundFixture;

// The board as the real turn leaves it when its end is first handled: where
// the forecast stops, before the wave and the shop's roll.
struct AtTurnEnd {
  std::unordered_map<Uuid, std::pair<Coord, int>, UuidHash> pieces;  // id -> tile, hit points
  int pawns = 0;
};

AtTurnEnd playTurn(RoundFixture& fx) {
  std::optional<AtTurnEnd> seen;
  auto sub = fx.game.gameEventStream().listen([&](const EventPtr& e) {
    if (e->kind() != EventKind::EndTurnEvent || seen) return;
    seen.emplace();
    for (const auto& p : fx.s.board.pieces) seen->pieces[p->id] = {p->coord, p->hp};
    seen->pawns = fx.s.pawns;
  });
  fx.beginTurn();
  sub.cancel();
  if (!seen) throw std::logic_error("The turn never ended");
  return *seen;
}

// Every piece the forecast names ends the real turn as forecast: alive on
// the tile with the hit points, or gone.
void expectAgreement(const TurnForecast& forecast, const AtTurnEnd& real) {
  ASSERT_TRUE(forecast.played);
  for (const PieceForecast& f : forecast.pieces) {
    SCOPED_TRACE(f.kind->name + " from " + f.from.toString());
    if (f.planned) continue;  // the real round gave it an id of its own
    const auto it = real.pieces.find(f.id);
    if (f.dies || f.leaves) {
      EXPECT_EQ(it, real.pieces.end());
      continue;
    }
    ASSERT_NE(it, real.pieces.end());
    EXPECT_EQ(it->second.first, f.to);
    EXPECT_EQ(it->second.second, f.hpAfter);
  }
  EXPECT_EQ(real.pawns, forecast.pawnsAfter);
}

std::string killer(const TurnForecast& forecast, const PieceForecast& victim) {
  if (!victim.killedBy) return "nobody";
  const PieceForecast* by = forecast.find(*victim.killedBy);
  return by ? by->kind->name : "a piece gone before the turn";
}

// Boards, each with what the coming turn does to the king (its hit points
// after the turn, or who kills it), the forecast checked against the real
// turn played after it.
TEST(TurnForecast, AgreesWithTheRealTurnOnEveryPiece) {
  struct Case {
    const char* name;
    std::function<void(RoundFixture&)> arrange;
    std::optional<Command> plan;
    std::string kingFate;  // "1" (its hit points) or "killed by <kind>"
  };
  const std::vector<Case> cases{
      {"a frog on the king's diagonal survives the king's blow and strikes back",
       [](RoundFixture& fx) {
         fx.put<EnemyFrogPieceData>({1, 1});
       },
       std::nullopt, "killed by Frog"},
      {"a rook in the lance's line takes the blow meant for the king",
       [](RoundFixture& fx) {
         fx.put<PlayerRook1PieceData>({0, -1});
         fx.put<EnemyLancePieceData>({0, -2});
       },
       std::nullopt, "1"},
      {"a lance two tiles away is out of reach of the king where it stands",
       [](RoundFixture& fx) {
         fx.put<EnemyLancePieceData>({0, -3});
       },
       std::nullopt, "1"},
      {"stepping into the lance's line is fatal",
       [](RoundFixture& fx) {
         fx.put<EnemyLancePieceData>({0, -3});
       },
       Command::moveKing({0, -1}), "killed by Lance"},
      {"a squire placed beside a herbalist is leeched",
       [](RoundFixture& fx) {
         fx.put<PlayerHerbalist1PieceData>({2, 0});
         fx.s.inventory.slots[0] =
             std::make_shared<InventoryPiece>(std::make_shared<PlayerSquire1PieceData>(), 0);
       },
       Command::placePiece(Command::Bar::inventory, 0, {1, 0}), "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoundFixture fx;
    c.arrange(fx);
    const TurnForecast forecast =
        c.plan ? forecastTurn(fx.s, *c.plan) : forecastTurn(fx.s, std::span<const Command>{});
    ASSERT_TRUE(forecast.played);
    const PieceForecast* king = forecast.king();
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->dies ? "killed by " + killer(forecast, *king) : std::to_string(king->hpAfter),
              c.kingFate);
    EXPECT_EQ(forecast.loses, king->dies);
    if (c.plan) fx.run(fx.game.issue(*c.plan));
    expectAgreement(forecast, playTurn(fx));
  }
}

TEST(TurnForecast, NamesWhoHarmsWhomAndThePlacedPiecesFate) {
  RoundFixture fx;
  const auto herbalist = fx.put<PlayerHerbalist1PieceData>({2, 0});
  const auto rook = fx.put<PlayerRook1PieceData>({0, -1});
  const auto lance = fx.put<EnemyLancePieceData>({0, -2});
  fx.s.inventory.slots[0] =
      std::make_shared<InventoryPiece>(std::make_shared<PlayerSquire1PieceData>(), 0);

  const TurnForecast f =
      forecastTurn(fx.s, Command::placePiece(Command::Bar::inventory, 0, {1, 0}));
  ASSERT_TRUE(f.played);
  const PieceForecast* squire = f.planned();
  ASSERT_NE(squire, nullptr);
  EXPECT_EQ(squire->from, (Coord{1, 0}));
  EXPECT_TRUE(squire->dies);
  ASSERT_TRUE(squire->killedBy);
  EXPECT_EQ(*squire->killedBy, herbalist->id);
  EXPECT_EQ(squire->harmedBy, std::vector<Uuid>{herbalist->id});

  const PieceForecast* r = f.find(rook->id);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->harmedBy, std::vector<Uuid>{lance->id});
  EXPECT_EQ(r->damageTaken, r->hpBefore - r->hpAfter);
  const PieceForecast* l = f.find(lance->id);
  ASSERT_NE(l, nullptr);
  EXPECT_GE(l->damageDealt, 1);
  EXPECT_NE(std::find(l->hits.begin(), l->hits.end(), rook->id), l->hits.end());
}

// What a placement changes, whichever side deals the harm: the placed
// piece's own blows, and the blows that land on it.
TEST(TurnForecast, APlacementsChangeNamesTheKingAndTheAlliesItCosts) {
  RoundFixture fx;
  fx.put<PlayerHerbalist1PieceData>({2, 0});
  fx.put<EnemyLancePieceData>({0, -3});
  fx.s.inventory.slots[0] =
      std::make_shared<InventoryPiece>(std::make_shared<PlayerSquire1PieceData>(), 0);
  fx.s.inventory.slots[1] =
      std::make_shared<InventoryPiece>(std::make_shared<PlayerHerbalist1PieceData>(), 1);
  const TurnForecast now = forecastTurn(fx.s);
  ASSERT_FALSE(now.king()->dies);

  struct Case {
    const char* name;
    Command command;
    bool kingDies;
    std::size_t killed;
  };
  const std::vector<Case> cases{
      {"a squire under the herbalist dies of its leech",
       Command::placePiece(Command::Bar::inventory, 0, {1, 0}), false, 1},
      {"a squire away from it is safe", Command::placePiece(Command::Bar::inventory, 0, {-1, 0}),
       false, 0},
      {"a herbalist beside the one-hit-point king leeches it",
       Command::placePiece(Command::Bar::inventory, 1, {-1, 0}), true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TurnForecast with = forecastTurn(fx.s, c.command);
    ASSERT_TRUE(with.played);
    const ForecastChange change = compareForecasts(now, with);
    EXPECT_EQ(change.kingDies, c.kingDies);
    EXPECT_EQ(change.killed.size(), c.killed);
    if (c.killed) {
      EXPECT_EQ(change.killed[0], with.planned()->id);
    }
  }
}

// A free tile's figure is the turn played with a piece of the player's
// standing there: a lance's line ends at the first piece, so the far tile of
// its reach takes nothing once the near one is held.
TEST(TurnForecast, FreeTilesSayWhatAPiecePlacedThereWouldTake) {
  RoundFixture fx;
  fx.put<EnemyLancePieceData>({0, -3});
  const std::vector<Coord> tiles = threatenedFreeTiles(fx.s);
  ASSERT_NE(std::find(tiles.begin(), tiles.end(), Coord{0, -1}), tiles.end());
  const auto harms = forecastFreeTiles(fx.s, tiles);
  auto at = [&](Coord c) -> const FreeTileHarm* {
    for (const auto& h : harms) {
      if (h.coord == c) return &h;
    }
    return nullptr;
  };
  ASSERT_NE(at({0, -2}), nullptr);
  EXPECT_EQ(at({0, -2})->damage, 1);
  ASSERT_NE(at({0, -1}), nullptr);
  EXPECT_EQ(at({0, -1})->damage, 1);
  // Each on its own: the placed piece is where the lance's line stops.
  const std::vector<Coord> both{{0, -2}, {0, -1}};
  EXPECT_EQ(forecastFreeTiles(fx.s, both).size(), 2u);
  EXPECT_EQ(at({3, 3}), nullptr);
}

TEST(TurnForecast, LeavesTheRoundUntouchedAndSaysNoForATurnThatCannotBegin) {
  RoundFixture fx;
  fx.put<EnemyFrogPieceData>({1, 1});
  const auto draws = fx.s.roundRng().draws() + fx.s.turnRng().draws();
  const auto events = fx.game.handledEventCount();
  const int pawns = fx.s.pawns;
  const auto king = fx.king();

  const TurnForecast f = forecastTurn(fx.s);
  ASSERT_TRUE(f.played);
  EXPECT_TRUE(f.king()->dies);
  EXPECT_GT(f.events, 0u);
  EXPECT_EQ(fx.s.roundRng().draws() + fx.s.turnRng().draws(), draws);
  EXPECT_EQ(fx.game.handledEventCount(), events);
  EXPECT_EQ(fx.s.pawns, pawns);
  EXPECT_EQ(fx.king(), king);
  EXPECT_EQ(king->hp, 1);
  EXPECT_TRUE(fx.game.commandLog().empty());

  // A refused planned command, or a turn already playing: no forecast.
  EXPECT_FALSE(forecastTurn(fx.s, Command::moveKing({5, 5})).played);
  fx.s.canPlace = false;
  EXPECT_FALSE(forecastTurn(fx.s).played);
}

}  // namespace
}  // namespace morvane
