/*
 * Pointer and colour arithmetic for the controls, kept free of state.
 */
#include "controls/control_math.h"

#include <algorithm>

namespace morvane::app {

double ControlMath::sliderValue(double x, double width) {
  if (width <= 0) return 0;
  const double thumb = 64;
  // At width 320, x = 80 gives (96 - 32) / 320 = 0.2. Near the ends the result leaves the range,
  // and the clamp pins it to 0 or 1.
  return std::clamp(((x * (width + thumb) / width) - thumb / 2) / width, 0.0, 1.0);
}

QColor ControlMath::mix(const QColor& from, const QColor& to, double t) {
  auto lerp = [t](double a, double b) { return a + (b - a) * t; };
  return QColor::fromRgbF(lerp(from.redF(), to.redF()), lerp(from.greenF(), to.greenF()),
                          lerp(from.blueF(), to.blueF()), lerp(from.alphaF(), to.alphaF()));
}

QColor ControlMath::faded(const QColor& color, double opacity) {
  QColor result = color;
  result.setAlphaF(color.alphaF() * opacity);
  return result;
}

}  // namespace morvane::app
