#include "providers/drag_drop_provider.h"

namespace morvane::app {

void DragDropProvider::setDraggedObject(const QVariant& object, QPointF position) {
  draggedObject_ = object;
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
  globalPosition_ = QPointF();
  isDragging_ = false;
  emit globalOffset(globalPosition_);
  emit changed();
}

PieceModel* DragDropProvider::draggedPiece() const {
  return isDragging_ ? qobject_cast<PieceModel*>(draggedObject_.value<QObject*>()) : nullptr;
}

}  // namespace morvane::app
