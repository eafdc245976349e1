#include <gtest/gtest.h>

#include <vector>

#include "data/pieces/enemy_pieces/enemy_pieces.h"
#include "providers/lookahead_policy.h"
#include "round_fixture.h"

namespace morvane {
namespace {

using testing::RoundFixture;

// The coach's hint is the look-ahead player's planning phase on a copy: asked
// twice it says the same, asking changes nothing of the round, and the round
// itself accepts its commands in order, up to a reroll (after which the copy
// met luck of its own).
TEST(LookaheadHint, IsThePlayersOwnPlanOnACopyAndChangesNothing) {
  RoundFixture fx;
  fx.s.pawns = 12;
  fx.put<EnemyLancePieceData>({0, -3});
  fx.put<EnemyFrogPieceData>({2, 2});
  const auto draws = fx.s.roundRng().draws() + fx.s.turnRng().draws();
  const auto events = fx.game.handledEventCount();

  const std::vector<Command> hint = lookaheadHint(fx.s);
  ASSERT_FALSE(hint.empty());
  EXPECT_EQ(lookaheadHint(fx.s), hint);
  EXPECT_EQ(fx.s.roundRng().draws() + fx.s.turnRng().draws(), draws);
  EXPECT_EQ(fx.game.handledEventCount(), events);
  EXPECT_EQ(fx.s.pawns, 12);
  EXPECT_TRUE(fx.game.commandLog().empty());

  for (const Command& command : hint) {
    if (command.kind == Command::Kind::rerollShop) break;
    ASSERT_TRUE(fx.game.canIssue(command)) << command.toJson().dump();
    fx.run(fx.game.issue(command));
  }

  // No hint while the turn plays.
  fx.s.canPlace = false;
  EXPECT_TRUE(lookaheadHint(fx.s).empty());
}

}  // namespace
}  // namespace morvane
