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

QObject* DragDropProvider::draggedQObject() const {
  return isDragging_ ? draggedQObject_.data() : nullptr;
}

void DragDropProvider::addDropArea(QQuickItem* area) {
  if (!area) return;
  dropAreas_.emplace_back(area);
  emit dropAreasChanged();
}

void DragDropProvider::removeDropArea(QQuickItem* area) {
  std::erase_if(dropAreas_, [area](const QPointer<QQuickItem>& p) { return !p || p == area; });
  emit dropAreasChanged();
}

QQuickItem* DragDropProvider::dropAreaAt(QPointF scenePosition) const {
  // The latest made first: it is drawn over the older ones.
  for (auto it = dropAreas_.rbegin(); it != dropAreas_.rend(); ++it) {
    QQuickItem* area = *it;
    if (!area || !area->isVisible() || !area->isEnabled() || !area->window()) continue;
    if (area->contains(area->mapFromScene(scenePosition))) return area;
  }
  return nullptr;
}

}  // namespace morvane::app
