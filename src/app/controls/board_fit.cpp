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

}  // namespace morvane::app
