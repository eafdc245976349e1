#include "providers/drag_drop_provider.h"

namespace morvane::app {

QVariant DragDropProvider::draggedObject() const {
  if (isObject_ && !draggedQObject_) return {};
  return draggedObject_;
}

void DragDropProvider::setDraggedObject(const QVariant& object, QPointF position) {
  draggedObject_ = object;
  isObject_ = object.canConvert<QObject*>() && object.value<QObject*>();
  draggedQObject_ = isObject_ ? object.value<QObject*>() : nullptr;
  globalPosition_ = position;
  isDragging_ = true;
  emit changed();
}

void DragDropProvider::updateDraggedObject(QPointF position) {
  globalPosition_ = position;
  emit globalOffset(position);
}

void DragDropProvider::clearDraggedObject() {
  draggedObject_ = QVariant();
  draggedQObject_ = nullptr;
  isObject_ = false;
  globalPosition_ = QPointF();
  isDragging_ = false;
  emit globalOffset(globalPosition_);
  emit changed();
}

PieceModel* DragDropProvider::draggedPiece() const {
  return isDragging_ ? qobject_cast<PieceModel*>(draggedQObject_.data()) : nullptr;
}

}  // namespace morvane::app
