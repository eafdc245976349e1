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
};

}  // namespace morvane::app
