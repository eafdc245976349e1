#include "controls/board_fit.h"

#include <algorithm>

namespace morvane::app {

namespace {
QRectF squareIn(const QRectF& space) {
  // Never nothing: a board scaled to zero could not be scaled back.
  const double side =
      std::max(1.0, std::min(space.width(), space.height()) - 2 * BoardFit::kMargin);
  return {space.center().x() - side / 2, space.center().y() - side / 2, side, side};
}

// A column stands beside a span it keeps a margin from; otherwise it hangs
// over it.
bool hangsOver(const QRectF& column, double left, double right) {
  if (column.isEmpty()) return false;
  return !(column.right() <= left - BoardFit::kMargin ||
           column.left() >= right + BoardFit::kMargin);
}
}  // namespace

QRectF BoardFit::fittedSquare(const QRectF& clear, const QList<QRectF>& columns) {
  QRectF space = clear.normalized();
  // Each pass either returns or lowers the top under one more column; a
  // lower top only narrows the square, so no column it cleared comes back.
  for (qsizetype pass = 0; pass <= columns.size(); ++pass) {
    const QRectF square = squareIn(space);
    bool lowered = false;
    for (const QRectF& column : columns) {
      if (column.bottom() <= space.top() || !hangsOver(column, square.left(), square.right()))
        continue;
      space.setTop(std::min(column.bottom(), space.bottom()));
      lowered = true;
    }
    if (!lowered) return square;
  }
  return squareIn(space);
}

double BoardFit::topOver(double top, const QList<QRectF>& columns, double left, double right) {
  for (const QRectF& column : columns) {
    if (hangsOver(column, left, right)) top = std::max(top, column.bottom());
  }
  return top;
}

double BoardFit::tileTextScale(double pixelsPerUnit) {
  if (pixelsPerUnit <= 0) return 1;
  return std::max(1.0, kMinTileTextPixels / (kTileTextUnits * pixelsPerUnit));
}

double BoardFit::minScale(double tileUnits, double pixelsPerUnit) {
  if (tileUnits <= 0 || pixelsPerUnit <= 0) return 0;
  return kMinTilePixels / (tileUnits * pixelsPerUnit);
}

double BoardFit::fitScale(double squareSide, double contentSide, double minScale) {
  return std::max(squareSide / std::max(1.0, contentSide), minScale);
}

bool BoardFit::hpAsNumber(int maxHp, int shield) { return maxHp + shield > kMaxHpPips; }

// In 72ths of a tile: two columns over a strip for the hit points, each 2
// in from the tile's edges and from one another.
namespace {
QRectF zone(double side, double x, double y, double width, double height) {
  const double unit = side / 72;
  return {x * unit, y * unit, width * unit, height * unit};
}
}  // namespace

QRectF BoardFit::movesZone(double side) { return zone(side, 2, 2, 33, 48); }
QRectF BoardFit::threatZone(double side) { return zone(side, 37, 2, 33, 26); }
QRectF BoardFit::warningZone(double side) { return zone(side, 37, 30, 33, 20); }
QRectF BoardFit::hpZone(double side) { return zone(side, 0, 52, 72, 20); }

}  // namespace morvane::app
