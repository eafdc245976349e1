/*
 * Pins down the geometry of the board, the rules for adding and removing pieces, the searches over
 * a piece list and the identity of a piece. The board is a square window of tiles around a movable
 * centre, and a new one holds just the king. Most cases start from such a board and change its
 * size, centre or pieces. Broken rules are reported as std::logic_error, and two messages are
 * compared word for word.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "data/pieces/king_and_boss.h"
#include "data/round_start.h"
#include "models/board.h"
#include "models/piece_search.h"

namespace morvane {
namespace {

// Makes a new piece on each call, so two bosses on the same tile are still different pieces.
BoardPiecePtr bossAt(Coord c) {
  return std::make_shared<BoardPiece>(std::make_shared<EnemyBossPieceData>(), c);
}

TEST(CoordTest, ArithmeticDistancesAndText) {
  Coord a{0, 0}, b{2, -3};
  EXPECT_EQ(Coord::cardinalDistance(a, b), 3);
  // For the offsets 2 and 3, distance adds them up to 5 while cardinalDistance gives the larger
  // one, 3.
  EXPECT_EQ(Coord::distance(a, b), 5);
  EXPECT_EQ(b + Coord(1, 1), Coord(3, -2));
  EXPECT_EQ(b - Coord(1, 1), Coord(1, -4));
  EXPECT_EQ(b * 2, Coord(4, -6));
  EXPECT_EQ(Coord(-1, 2).toString(), "(-1, 2)");
  EXPECT_EQ(std::hash<Coord>{}(Coord{5, 9}),
            std::hash<std::int64_t>{}(5) ^ std::hash<std::int64_t>{}(9));
}

TEST(BoardTest, ANewBoardHasTheKingAloneOnASevenBySevenWindow) {
  Board board = newBoard();
  EXPECT_EQ(board.size, 7);
  EXPECT_EQ(board.center, Coord(0, 0));
  ASSERT_EQ(board.pieces.size(), 1u);
  EXPECT_EQ(kingPiece(board)->coord, Coord(0, 0));
  auto coords = board.coords();
  ASSERT_EQ(coords.size(), 49u);
  // Tiles run through y first and then x, so on this board a tile has index (x + 3) * 7 + (y + 3);
  // (-2, -3) is therefore number 7.
  EXPECT_EQ(coords[0], Coord(-3, -3));
  EXPECT_EQ(coords[1], Coord(-3, -2));
  EXPECT_EQ(coords[7], Coord(-2, -3));
  EXPECT_EQ(coords.back(), Coord(3, 3));
  auto border = board.borderCoords();
  ASSERT_EQ(border.size(), 24u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(border[i], Coord(-3, i - 3));
}

TEST(BoardTest, BoundsAndBorderFollowSizeAndCentre) {
  struct Case {
    int size;
    std::int64_t lo, hi;
    std::size_t border;
  };
  // An even size has no middle tile, so the extra one goes to the high side: 8 gives -3 to 4. The
  // border has 4 * (size - 1) tiles, 28 for size 8.
  for (Case c : {Case{7, -3, 3, 24}, Case{9, -4, 4, 32}, Case{13, -6, 6, 48}, Case{8, -3, 4, 28}}) {
    Board board = newBoard();
    board.size = c.size;
    EXPECT_EQ(board.boardMinBounds(), Coord(c.lo, c.lo)) << c.size;
    EXPECT_EQ(board.boardMaxBounds(), Coord(c.hi, c.hi)) << c.size;
    EXPECT_EQ(board.borderCoords().size(), c.border) << c.size;
  }
  Board board = newBoard();
  board.center = Coord{1, 0};
  Board origin = newBoard();
  auto moved = board.coords(), base = origin.coords();
  for (std::size_t i = 0; i < base.size(); ++i) EXPECT_EQ(moved[i], base[i] + Coord(1, 0));
  EXPECT_EQ(board.borderCoords()[0], Coord(-2, -3));
}

TEST(BoardTest, InnerBoundsExcludeTheBorderRing) {
  Board board = newBoard();
  // Coordinates are kept as pairs because std::set needs an ordering, which std::pair supplies.
  std::set<std::pair<std::int64_t, std::int64_t>> border;
  for (auto c : board.borderCoords()) {
    EXPECT_FALSE(board.inInnerBounds(c));
    EXPECT_TRUE(board.inOuterBounds(c));
    border.insert({c.x, c.y});
  }
  for (auto c : board.coords()) {
    if (!border.count({c.x, c.y})) {
      EXPECT_TRUE(board.inInnerBounds(c)) << c.toString();
    }
  }
  EXPECT_FALSE(board.inOuterBounds(Coord{5, 0}));
  EXPECT_FALSE(board.inInnerBounds(Coord{5, 0}));
}

TEST(BoardTest, AddingOntoATakenTileAndRemovingAStrangerFail) {
  Board board = newBoard();
  try {
    board.addPiece(bossAt(Coord{0, 0}));
    FAIL() << "overlap accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Board pieces cannot overlap");
  }
  // The refused piece must not have been stored: the king is still alone.
  EXPECT_EQ(board.pieces.size(), 1u);
  try {
    board.removePiece(bossAt(Coord{1, 1}));
    FAIL() << "removal of a stranger accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Could not find piece on board");
  }
  auto boss = bossAt(Coord{2, 2});
  board.addPiece(boss);
  board.removePiece(boss);
  EXPECT_EQ(board.pieces.size(), 1u);
  board.removePiece(kingPiece(board));
  EXPECT_THROW(kingPiece(board), std::logic_error);
}

TEST(PieceSearchTest, SearchesReturnTheFirstMatchOrNothing) {
  std::vector<BoardPiecePtr> none;
  EXPECT_EQ(firstAtCoord(none, Coord{0, 0}), nullptr);
  Board board = newBoard();
  auto boss = bossAt(Coord{1, 0});
  board.addPiece(boss);
  EXPECT_EQ(firstAtCoord(board.pieces, std::nullopt), nullptr);
  EXPECT_FALSE(anyAtCoord(board.pieces, std::nullopt));
  EXPECT_EQ(firstAtCoord(board.pieces, Coord{1, 0}), boss);
  EXPECT_EQ(firstBoss(board.pieces), boss);
  EXPECT_EQ(firstKing(board.pieces), board.pieces[0]);
  // The boss is found through its base class, so this search matches by inheritance and not by
  // exact type.
  EXPECT_EQ(firstDataType<EnemyPieceData>(board.pieces), boss) << "derived kinds match";
}

TEST(PieceTest, ANewPieceIsWholeAndHasItsOwnIdentity) {
  auto data = std::make_shared<EnemyBossPieceData>();
  BoardPiece a(data, Coord{0, 0}), b(data, Coord{0, 0});
  EXPECT_EQ(a.hp, 10);
  EXPECT_EQ(a.maxHp, 10);
  EXPECT_EQ(a.xp, 0);
  EXPECT_EQ(a.shield, 0);
  EXPECT_TRUE(a.effects.empty());
  EXPECT_TRUE(a.active);
  EXPECT_FALSE(a.hasActed);
  std::string id = a.idText();
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id[8], '-');
  // The text is grouped 8-4-4-4-12. Index 14 opens the third group, with the version digit, and
  // index 19 the fourth, with the variant.
  EXPECT_EQ(id[14], '4') << "version 4";
  EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << "RFC 4122 variant";
  EXPECT_FALSE(a == b);
  // Identity belongs to the piece and not to its data: a and b differ though they share one data
  // object, and a still equals itself after its data is swapped.
  a.data = std::make_shared<PlayerKingPieceData>();
  EXPECT_TRUE(a == a);
  EXPECT_FALSE(a.data->sameKind(*b.data));
  EXPECT_TRUE(b.data->sameKind(EnemyBossPieceData()));
}

}  // namespace
}  // namespace morvane
