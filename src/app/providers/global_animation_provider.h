#pragma once

#include <QtQml/qqmlregistration.h>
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

 public:
  explicit GlobalAnimationProvider(QObject* parent = nullptr);

  double value() const { return value_; }

 signals:
  void valueChanged();

 private:
  QVariantAnimation animation_;
  double value_ = 0.0;
};

}  // namespace morvane::app
