#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "round_fixture.h"
#include "utils/rng.h"

namespace morvane {
namespace {

using testing::RoundFixture;

// Plays the first turns with the same simple player every time (buy the first
// piece the pawns allow and put it on the first free placement tile, then
// start the turn) and notes every shop and every board it meets, enemies and
// their tiles included.
std::vector<std::string> play(RoundFixture& r) {
  std::vector<std::string> seen;
  for (int turn = 0; turn < 8 && !r.meta.finished(); ++turn) {
    for (const auto& p : r.s.shop.slots) seen.push_back(p ? p->data->name : "-");
    const auto tiles = r.game.getPiecePlacementCoords();
    for (const auto& offer : r.s.shop.slots) {
      if (!offer || tiles.empty() || !r.game.canPlacePiece(tiles.front(), offer)) continue;
      r.run(r.game.placePiece(tiles.front(), offer));
      break;
    }
    // The waves must not end the round early.
    r.king()->maxHp = 1000;
    r.king()->hp = 1000;
    r.beginTurn();
    for (const auto& p : r.s.board.pieces) seen.push_back(p->data->name + p->coord.toString());
  }
  return seen;
}

TEST(SeededRounds, ARoundsOwnSeedPlaysItAgainEvenWhenItWasUnpredictable) {
  RoundFixture first(std::nullopt);
  const auto seed = first.s.roundRng().seed();
  ASSERT_TRUE(seed.has_value());
  EXPECT_GE(*seed, 0);
  EXPECT_LT(*seed, Rng::kSeedLimit);
  const auto trace = play(first);
  EXPECT_FALSE(first.meta.finished()) << "all eight turns were played";

  RoundFixture again(*seed);
  EXPECT_EQ(again.s.roundRng().seed(), seed);
  EXPECT_EQ(play(again), trace);

  RoundFixture other(*seed == 0 ? 1 : *seed - 1);
  EXPECT_NE(play(other), trace) << "the trace does depend on the seed";
}

}  // namespace
}  // namespace morvane
