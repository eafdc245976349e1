/*
 * Pins two parts of move finding: how GameService sorts a piece's moves on a given board into
 * valid, invalid and blank, and how ChainIndex finds the chains of a pattern that pass through an
 * offset. The first half places the game's own piece kinds on an otherwise empty board with
 * countMoves. The second lays out patterns by hand with LaidOutPieceData, so that the expected
 * chain numbers can be read off them.
 */
#include <gtest/gtest.h>

#include "data/effects/instant_damage_effect_data.h"
#include "data/pieces/enemy_pieces/enemy_pieces.h"
#include "data/pieces/player_pieces/player_pieces.h"
#include "data/round_start.h"
#include "services/game_service.h"

namespace morvane {
namespace {

struct Counts {
  int valid = 0, invalid = 0, blank = 0;
  bool operator==(const Counts&) const = default;
};

// Perft-style: the kinds of moves a piece has on a small hand-made board.
Counts countMoves(const PieceDataPtr& kind, Coord at,
                  std::vector<std::pair<PieceDataPtr, Coord>> others) {
  // Whatever pieces newBoard comes with are removed, so the counts depend on the listed pieces
  // alone.
  Board board = newBoard();
  board.pieces.clear();
  board.pieces.push_back(std::make_shared<BoardPiece>(kind, at));
  for (auto& [k, c] : others) board.pieces.push_back(std::make_shared<BoardPiece>(k, c));
  Counts n;
  // The nested conditional yields a reference to one counter, which the ++ then raises; a move
  // neither valid nor invalid counts as blank.
  for (const Move& m : GameService::instance().getPieceMoves(board, *kind, at)) {
    (m.targetType == MoveTargetType::valid     ? n.valid
     : m.targetType == MoveTargetType::invalid ? n.invalid
                                               : n.blank)++;
  }
  return n;
}

// The queen's cases each sum to 40, eight directions of five steps. With a piece at {2, -2}, the
// step before it stays blank; an enemy there makes one valid and three invalid moves, an ally four
// invalid, and the other seven directions add 35 blanks to reach 36. The king's 24 are eight
// directions of three.
TEST(MoveCounts, PatternsMeetPiecesAsTheyShould) {
  auto queen = std::make_shared<PlayerDuchess3PieceData>();
  auto frog = std::make_shared<EnemyFrogPieceData>();
  auto rook = std::make_shared<PlayerRook1PieceData>();
  auto king = std::make_shared<PlayerKingPieceData>();
  auto boss = std::make_shared<EnemyBossPieceData>();
  struct Case {
    const char* name;
    PieceDataPtr kind;
    std::vector<std::pair<PieceDataPtr, Coord>> others;
    Counts expected;
  };
  for (const Case& c : std::vector<Case>{
           {"queen alone", queen, {}, {0, 0, 40}},
           {"queen, enemy on the diagonal", queen, {{frog, {2, -2}}}, {1, 3, 36}},
           {"queen, ally on the diagonal", queen, {{rook, {2, -2}}}, {0, 4, 36}},
           {"queen boxed in by enemies",
            queen,
            {{frog, {0, -1}},
             {frog, {1, 0}},
             {frog, {0, 1}},
             {frog, {-1, 0}},
             {frog, {1, -1}},
             {frog, {1, 1}},
             {frog, {-1, 1}},
             {frog, {-1, -1}}},
            {8, 32, 0}},
           {"king alone", king, {}, {0, 0, 24}},
           {"king beside an enemy", king, {{frog, {0, -1}}}, {1, 2, 21}},
           {"boss beside the king", boss, {{king, {1, 1}}}, {1, 2, 21}},
       }) {
    EXPECT_EQ(countMoves(c.kind, {0, 0}, c.others), c.expected) << c.name;
  }
}

// A kind whose pattern is laid out by whoever makes it, unlike the game's.
class LaidOutPieceData final : public PlayerPieceData {
 public:
  explicit LaidOutPieceData(std::vector<MoveChain> chains) {
    name = "Laid out";
    moves = std::move(chains);
    offerOnlyHookedKinds<LaidOutPieceData>();
  }
  PieceGraphic buildGraphic() const override { return {}; }
};

TEST(ChainIndexes, EachDataObjectIsServedTheChainsOfItsOwnPattern) {
  const EffectDataPtr hit = InstantDamageEffectData::instance();
  auto chains = [](const ChainIndex& index, Coord offset) {
    const auto found = index.chainsAt(offset);
    return std::vector<std::uint32_t>(found.begin(), found.end());
  };
  using Chains = std::vector<std::uint32_t>;
  // Two chains through (1, 0); the second starts after the first's two steps.
  const PieceDataPtr ray = std::make_shared<LaidOutPieceData>(
      std::vector<MoveChain>{{MoveEffect(hit, {1, 0}, 1), MoveEffect(hit, {2, 0}, 1)},
                             {MoveEffect(hit, {1, 0}, 1), MoveEffect(hit, {1, 1}, 1)}});
  const PieceDataPtr sameRay = std::make_shared<LaidOutPieceData>(ray->moves);
  const PieceDataPtr other =
      std::make_shared<LaidOutPieceData>(std::vector<MoveChain>{{MoveEffect(hit, {0, -1}, 1)}});
  // ray is asked again after the others, and sameRay has an equal pattern in another object, so an
  // index kept for the wrong object would show.
  for (const PieceDataPtr& kind : {ray, other, sameRay, ray}) {
    const ChainIndex& index = ChainIndex::of(kind);
    if (kind == other) {
      EXPECT_EQ(chains(index, {0, -1}), Chains{0});
      EXPECT_EQ(chains(index, {1, 0}), Chains{});
      continue;
    }
    EXPECT_EQ(chains(index, {1, 0}), (Chains{0, 1}));
    EXPECT_EQ(chains(index, {2, 0}), Chains{0});
    EXPECT_EQ(chains(index, {1, 1}), Chains{1});
    EXPECT_EQ(chains(index, {0, -1}), Chains{});
    EXPECT_EQ(chains(index, {9, 9}), Chains{});
    // Steps are numbered through all chains in a row: the first chain takes 0 and 1, so the second
    // starts at 2.
    EXPECT_EQ(index.start(1), 2u);
  }
}

}  // namespace
}  // namespace morvane
