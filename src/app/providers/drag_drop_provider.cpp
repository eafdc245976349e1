/*
 * Holds the state of one drag and a registry of drop places. A drag starts in setDraggedObject,
 * follows the pointer through updateDraggedObject and ends in clearDraggedObject. The registry is
 * separate from that: dropAreaAt answers whether or not a drag is on.
 */
#include "providers/drag_drop_provider.h"

namespace morvane::app {

QVariant DragDropProvider::draggedObject() const {
  // The variant still holds the raw pointer of a destroyed object, while the QPointer has turned
  // null.
  if (isObject_ && !draggedQObject_) return {};
  return draggedObject_;
}

void DragDropProvider::setDraggedObject(const QVariant& object, QPointF position) {
  draggedObject_ = object;
  // A variant holding a null QObject pointer counts as a plain value, so it is not taken for a
  // destroyed object later.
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

void DragDropProvider::addDropArea(QQuickItem* area, bool underOthers, bool onBoard) {
  if (!area) return;
  (underOthers ? areasUnderOthers_ : onBoard ? boardAreas_ : dropAreas_).emplace_back(area);
  emit dropAreasChanged();
}

void DragDropProvider::removeDropArea(QQuickItem* area) {
  // Entries whose item was already destroyed are swept out on the same pass.
  const auto gone = [area](const QPointer<QQuickItem>& p) { return !p || p == area; };
  std::erase_if(dropAreas_, gone);
  std::erase_if(boardAreas_, gone);
  std::erase_if(areasUnderOthers_, gone);
  emit dropAreasChanged();
}

QQuickItem* DragDropProvider::dropAreaAt(QPointF scenePosition) const {
  // The latest made first: it is drawn over the older ones.
  for (const auto* areas : {&dropAreas_, &boardAreas_, &areasUnderOthers_}) {
    for (auto it = areas->rbegin(); it != areas->rend(); ++it) {
      QQuickItem* area = *it;
      if (!area || !area->isVisible() || !area->isEnabled() || !area->window()) continue;
      // contains() works in the item's own coordinates, hence the mapping from the scene.
      if (area->contains(area->mapFromScene(scenePosition))) return area;
    }
  }
  return nullptr;
}

}  // namespace morvane::app
