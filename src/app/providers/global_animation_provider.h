#pragma once

#include <QtQml/qqmlregistration.h>
#include <QEasingCurve>
#include <QObject>
#include <QVariantAnimation>

namespace morvane::app {

// One value going 0 → 1 in 500 ms and back in 500 ms, forever, shared by every
// pulsing view so they pulse together.
class GlobalAnimationProvider : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by App")
  Q_PROPERTY(double value READ value NOTIFY valueChanged)
  // The same value through an ease-in-out curve, worked out once for every
  // pulsing view.
  Q_PROPERTY(double easedValue READ easedValue NOTIFY valueChanged)

 public:
  explicit GlobalAnimationProvider(QObject* parent = nullptr);

  double value() const { return value_; }
  double easedValue() const;

 signals:
  void valueChanged();

 private:
  QVariantAnimation animation_;
  double value_ = 0.0;
};

}  // namespace morvane::app
