/*
 * Works out the tiles of the board's window from its centre and size, and guards the adding and
 * removing of pieces. The bounds are offsets, so the tests first subtract the centre and coords
 * adds it back. Both piece changes check before they touch the list, so a refused one leaves the
 * pieces and the layout version alone.
 */
#include "models/board.h"

#include <algorithm>
#include <stdexcept>

#include "models/piece_search.h"

namespace morvane {

Coord Board::boardMinBounds() const {
  // An even size has no middle tile, so the extra one goes to the high side: size 7 spans -3 to 3,
  // size 8 spans -3 to 4.
  std::int64_t m = -(size / 2) + (size % 2 == 0 ? 1 : 0);
  return {m, m};
}

Coord Board::boardMaxBounds() const { return {size / 2, size / 2}; }

bool Board::inOuterBounds(const Coord& t) const {
  Coord r = t - center, lo = boardMinBounds(), hi = boardMaxBounds();
  return lo.x <= r.x && r.x <= hi.x && lo.y <= r.y && r.y <= hi.y;
}

bool Board::inInnerBounds(const Coord& t) const {
  Coord r = t - center, lo = boardMinBounds(), hi = boardMaxBounds();
  return lo.x + 1 <= r.x && r.x <= hi.x - 1 && lo.y + 1 <= r.y && r.y <= hi.y - 1;
}

std::vector<Coord> Board::coords() const {
  Coord lo = boardMinBounds(), hi = boardMaxBounds();
  std::int64_t w = hi.x - lo.x + 1, h = hi.y - lo.y + 1;
  std::vector<Coord> out;
  out.reserve(static_cast<std::size_t>(w * h));
  for (std::int64_t i = 0; i < w * h; ++i) {
    // The window is square, so w also serves as the column height: with w = 7, i = 8 is the second
    // tile of the second column.
    out.push_back(center + Coord{lo.x + i / w, lo.y + i % w});
  }
  return out;
}

std::vector<Coord> Board::borderCoords() const {
  std::vector<Coord> out;
  for (const auto& c : coords()) {
    // At size 7 this keeps 24 tiles, the 49 of the window less the inner 25.
    if (inOuterBounds(c) && !inInnerBounds(c)) out.push_back(c);
  }
  return out;
}

void Board::addPiece(BoardPiecePtr piece) {
  if (anyAtCoord(pieces, piece->coord)) throw std::logic_error("Board pieces cannot overlap");
  pieces.push_back(std::move(piece));
  layoutChanged();
}

void Board::removePiece(const BoardPiecePtr& piece) {
  // Pieces are matched by id, so another object with the same id removes the one on the board.
  auto it = std::find_if(pieces.begin(), pieces.end(),
                         [&](const BoardPiecePtr& p) { return p->id == piece->id; });
  if (it == pieces.end()) throw std::logic_error("Could not find piece on board");
  pieces.erase(it);
  layoutChanged();
}

}  // namespace morvane
