#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QRectF>

namespace morvane::app {

// Where the board stands when it is fitted, and how large its texts must be
// drawn to stay readable: the one place the game screen works these out.
class BoardFit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double margin READ margin CONSTANT)

 public:
  using QObject::QObject;

  // The space kept free between the board and the bars around it.
  static constexpr double kMargin = 16;
  static double margin() { return kMargin; }
  // A tile's texts are this many units high before tileTextScale...
  static constexpr double kTileTextUnits = 20;
  // ...and never less than this many pixels on screen: Lexend's digits are
  // seven tenths of the font's size, so they stay 11 pixels high or more.
  static constexpr double kMinTileTextPixels = 17;
  // A tile is never fitted smaller than this many pixels on screen: below it
  // the pieces' badges and pips run together. A board that cannot fit at
  // this size scrolls instead.
  static constexpr double kMinTilePixels = 44;
  // A piece with more hit points (and shield) than this shows them as a
  // number rather than as pips, which would be too thin to count.
  static constexpr int kMaxHpPips = 5;

  // The square, in the area's units, that a board fills when fitted: as
  // large as `clear` (the space between the bars) allows, kMargin in from its
  // edges, and centred in it. `columns` are panels hanging into the clear
  // space from its top (the piece's details): one that stands beside the
  // square leaves it be, one above it lowers the clear space's top.
  Q_INVOKABLE static QRectF fittedSquare(const QRectF& clear, const QList<QRectF>& columns = {});
  // The top of the clear space over the span [left, right] of a board as it
  // stands: `top`, lowered under each column that hangs over the span (by
  // the rule fittedSquare uses), so the pan's clamp and the fit agree.
  Q_INVOKABLE static double topOver(double top, const QList<QRectF>& columns, double left,
                                    double right);

  // What a tile's texts multiply their size by so that they stay readable
  // when a tile unit is `pixelsPerUnit` pixels on screen: 1 while they are
  // large enough, more once the board is drawn small.
  Q_INVOKABLE static double tileTextScale(double pixelsPerUnit);

  // The smallest scale a board of `tileUnits` tiles is fitted at when a unit
  // is `pixelsPerUnit` pixels on screen: the one that keeps its tiles
  // kMinTilePixels wide (0 when the window is not known yet).
  Q_INVOKABLE static double minScale(double tileUnits, double pixelsPerUnit);
  // The scale of the fitted view of `contentSide` units: the one that fills
  // a fitted square of `squareSide`, unless that is under `minScale`; the
  // board then stands larger than the square and scrolls.
  Q_INVOKABLE static double fitScale(double squareSide, double contentSide, double minScale);
  // Hit points as a number ("7/10") rather than pips.
  Q_INVOKABLE static bool hpAsNumber(int maxHp, int shield);

  // Where a tile `side` units across shows each of its marks, so that none
  // covers another whatever they say: the active piece's move labels at the
  // top left, the enemies' threat badge at the top right, a friendly-fire
  // warning under the badge, and the piece's hit points along the bottom.
  Q_INVOKABLE static QRectF movesZone(double side);
  Q_INVOKABLE static QRectF threatZone(double side);
  Q_INVOKABLE static QRectF warningZone(double side);
  Q_INVOKABLE static QRectF hpZone(double side);
};

}  // namespace morvane::app
