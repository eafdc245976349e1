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
}  // namespace

QRectF BoardFit::fittedSquare(const QRectF& clear, const QList<QRectF>& columns) {
  QRectF space = clear.normalized();
  // Each pass either returns or lowers the top under one more column; a
  // lower top only narrows the square, so no column it cleared comes back.
  for (qsizetype pass = 0; pass <= columns.size(); ++pass) {
    const QRectF square = squareIn(space);
    bool lowered = false;
    for (const QRectF& column : columns) {
      if (column.isEmpty() || column.bottom() <= space.top()) continue;
      const bool beside =
          column.right() <= square.left() - kMargin || column.left() >= square.right() + kMargin;
      if (beside) continue;
      space.setTop(std::min(column.bottom(), space.bottom()));
      lowered = true;
    }
    if (!lowered) return square;
  }
  return squareIn(space);
}

double BoardFit::tileTextScale(double pixelsPerUnit) {
  if (pixelsPerUnit <= 0) return 1;
  return std::max(1.0, kMinTileTextPixels / (kTileTextUnits * pixelsPerUnit));
}

}  // namespace morvane::app
