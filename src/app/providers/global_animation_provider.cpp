/*
 * Runs one endless animation whose peak is keyed at the midpoint of each loop. Every step stores
 * the linear value and signals it; easedValue applies the curve when read.
 */
#include "providers/global_animation_provider.h"

namespace morvane::app {

GlobalAnimationProvider::GlobalAnimationProvider(QObject* parent) : QObject(parent) {
  animation_.setDuration(1000);
  animation_.setStartValue(0.0);
  animation_.setKeyValueAt(0.5, 1.0);
  animation_.setEndValue(0.0);
  // A loop count of -1 repeats until stopped.
  animation_.setLoopCount(-1);
  connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    value_ = v.toDouble();
    emit valueChanged();
  });
  animation_.start();
}

double GlobalAnimationProvider::easedValue() const {
  static const QEasingCurve curve(QEasingCurve::InOutQuad);
  return curve.valueForProgress(value_);
}

}  // namespace morvane::app
