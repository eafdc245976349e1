#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

namespace morvane::app {

// The little arithmetic the controls draw with, in one place the tests reach.
class ControlMath : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  // The slider's value for a pointer `x` units from its left edge. The track
  // is widened by half a thumb at each end, so the thumb's centre follows the
  // pointer and both ends stay easy to hit.
  Q_INVOKABLE static double sliderValue(double x, double width);

  // `from` moved a fraction `t` of the way towards `to`, every channel alike
  // (alpha included).
  Q_INVOKABLE static QColor mix(const QColor& from, const QColor& to, double t);
  // `color` with its alpha multiplied by `opacity`.
  Q_INVOKABLE static QColor faded(const QColor& color, double opacity);
};

}  // namespace morvane::app
