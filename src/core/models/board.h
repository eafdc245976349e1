#pragma once

#include <cstdint>
#include <vector>

#include "models/coord.h"
#include "models/piece.h"

namespace morvane {

// The square window of the grid centred on the king. Pieces may stand outside it:
// the window follows the king. Its bounds decide the border ring where waves
// appear and which tiles the screen draws.
class Board {
 public:
  // Size 7 around (0, 0) and empty; a round's board starts with its king
  // (newBoard).
  Board() = default;

  Coord center{0, 0};
  int size = 7;
  std::vector<BoardPiecePtr> pieces;  // in arrival order

  // Offsets from the centre of the lowest and highest tiles.
  Coord boardMinBounds() const;
  Coord boardMaxBounds() const;
  bool inOuterBounds(const Coord& t) const;
  bool inInnerBounds(const Coord& t) const;
  // Every tile, column by column: lowest x first, and within a column lowest y first.
  std::vector<Coord> coords() const;
  // The outermost ring, in the order of `coords`.
  std::vector<Coord> borderCoords() const;

  // Appends; throws "Board pieces cannot overlap" when the tile is taken.
  void addPiece(BoardPiecePtr piece);
  // Removes the first equal piece; throws "Could not find piece on board" when absent.
  void removePiece(const BoardPiecePtr& piece);
  // Puts a piece of the board on another tile.
  void movePiece(BoardPiece& piece, Coord to) {
    piece.coord = to;
    layoutChanged();
  }

  // Counts the changes of which piece, of which kind, stands where: adding,
  // removing and moving pieces count themselves; whoever changes a piece's
  // kind or tile otherwise says so here. The pieces' moves are worked out
  // again only when this has changed.
  std::uint64_t layoutVersion() const { return layoutVersion_; }
  void layoutChanged() { ++layoutVersion_; }

 private:
  std::uint64_t layoutVersion_ = 0;
};

}  // namespace morvane
