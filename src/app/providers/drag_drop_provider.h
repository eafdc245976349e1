#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QVariant>

#include "view_models/piece_model.h"

namespace morvane::app {

// The object being dragged and where the pointer is. Pointer moves go only to
// `globalOffset`, so a drag repaints the overlay that follows it, not the screen.
class DragDropProvider : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by App")
  Q_PROPERTY(QVariant draggedObject READ draggedObject NOTIFY changed)
  Q_PROPERTY(bool isDragging READ isDragging NOTIFY changed)
  Q_PROPERTY(QPointF globalPosition READ globalPosition NOTIFY changed)

 public:
  using QObject::QObject;

  // None once the dragged object is gone (its round ended mid-drag).
  QVariant draggedObject() const;
  bool isDragging() const { return isDragging_; }
  QPointF globalPosition() const { return globalPosition_; }

  Q_INVOKABLE void setDraggedObject(const QVariant& object, QPointF position);
  Q_INVOKABLE void updateDraggedObject(QPointF position);
  Q_INVOKABLE void clearDraggedObject();
  // The dragged object when a drag is on and it is a piece, else null.
  Q_INVOKABLE morvane::app::PieceModel* draggedPiece() const;

 signals:
  void changed();
  void globalOffset(QPointF position);

 private:
  QVariant draggedObject_;
  // Set when the dragged object is a QObject, which may be destroyed while
  // the drag is on.
  QPointer<QObject> draggedQObject_;
  bool isObject_ = false;
  bool isDragging_ = false;
  QPointF globalPosition_;
};

}  // namespace morvane::app
