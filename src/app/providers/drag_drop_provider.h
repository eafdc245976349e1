#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <vector>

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
  // The dragged object when a drag is on and it is an object, else null.
  Q_INVOKABLE QObject* draggedQObject() const;

  // The places a dragged piece may be dropped on. The drag source looks up
  // the one under the pointer itself, at every move and again whenever places
  // come or go, so a place made under a pointer that has already stopped (a
  // quick flick) still sees it, and the drop goes where the pointer is.
  // A place `underOthers` (one that takes what no other place under the
  // pointer takes) is found only where no other place is. The board's tiles
  // (`onBoard`) are found after the bars' places: a board larger than the
  // space between the bars runs on under them, and a drop on a bar's slot is
  // meant for the slot.
  Q_INVOKABLE void addDropArea(QQuickItem* area, bool underOthers = false, bool onBoard = false);
  Q_INVOKABLE void removeDropArea(QQuickItem* area);
  // The visible, enabled place under `scenePosition` (window coordinates),
  // or null.
  Q_INVOKABLE QQuickItem* dropAreaAt(QPointF scenePosition) const;

 signals:
  void changed();
  void globalOffset(QPointF position);
  void dropAreasChanged();

 private:
  QVariant draggedObject_;
  // Set when the dragged object is a QObject, which may be destroyed while
  // the drag is on.
  QPointer<QObject> draggedQObject_;
  bool isObject_ = false;
  bool isDragging_ = false;
  QPointF globalPosition_;
  std::vector<QPointer<QQuickItem>> dropAreas_;
  std::vector<QPointer<QQuickItem>> boardAreas_;
  std::vector<QPointer<QQuickItem>> areasUnderOthers_;
};

}  // namespace morvane::app
