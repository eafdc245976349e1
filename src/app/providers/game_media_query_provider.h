#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "async/event_stream.h"

namespace morvane {
class OptionsProvider;
}

namespace morvane::app {

// The fixed-size canvas every view is laid out on, and how it sits in the
// window: scaled uniformly to fit and centred. Everything is derived on demand
// from the window size and the options.
class GameMediaQueryProvider : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by App")
  Q_PROPERTY(double uiScaling READ uiScaling NOTIFY changed)
  Q_PROPERTY(double viewportAspectRatio READ viewportAspectRatio NOTIFY changed)
  Q_PROPERTY(QSizeF renderSize READ renderSize NOTIFY changed)
  Q_PROPERTY(QSizeF windowSize READ windowSize NOTIFY changed)
  Q_PROPERTY(double viewportScaling READ viewportScaling NOTIFY changed)
  Q_PROPERTY(QSizeF viewportSize READ viewportSize NOTIFY changed)
  // The translation part of the canvas-to-window transform.
  Q_PROPERTY(QPointF viewportOffset READ viewportOffset NOTIFY changed)

 public:
  explicit GameMediaQueryProvider(QObject* parent = nullptr) : QObject(parent) {}

  // Stores both and notifies; the options store is followed from then on.
  void update(QSizeF windowSize, OptionsProvider* options);
  Q_INVOKABLE void setWindowSize(QSizeF windowSize);

  double uiScaling() const;
  double viewportAspectRatio() const;
  QSizeF renderSize() const;
  QSizeF windowSize() const { return windowSize_; }
  double viewportScaling() const;
  QSizeF viewportSize() const;
  QPointF viewportOffset() const;

  // Window point → canvas point (the inverse of the canvas-to-window transform).
  Q_INVOKABLE QPointF windowToCanvas(QPointF windowPoint) const;
  // A control's rectangle as tooltips take it: its top-left corner in window
  // coordinates with its size in canvas units, mapped into canvas units.
  Q_INVOKABLE QRectF anchorToCanvas(QRectF anchor) const;

 signals:
  void changed();

 private:
  QSizeF windowSize_{1920, 1080};
  OptionsProvider* options_ = nullptr;
  Subscription optionsSubscription_;
};

}  // namespace morvane::app
