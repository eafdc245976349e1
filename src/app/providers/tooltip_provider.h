#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QRectF>

namespace morvane::app {

// The tooltip on show: the rectangle it belongs to (top-left corner in window
// coordinates, size in canvas units) and the card to draw. On show only while
// both are present.
class TooltipProvider : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by App")
  Q_PROPERTY(QRectF anchor READ anchor NOTIFY changed)
  Q_PROPERTY(QQmlComponent* content READ content NOTIFY changed)
  Q_PROPERTY(bool showing READ showing NOTIFY changed)

 public:
  using QObject::QObject;

  QRectF anchor() const { return anchor_; }
  QQmlComponent* content() const { return content_; }
  bool showing() const { return hasAnchor_ && content_; }

  Q_INVOKABLE void showTooltip(QRectF anchor, QQmlComponent* content);
  Q_INVOKABLE void hideTooltip();

 signals:
  void changed();

 private:
  QRectF anchor_;
  bool hasAnchor_ = false;
  // The card belongs to the control that showed it and may go first.
  QPointer<QQmlComponent> content_;
};

}  // namespace morvane::app
