#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQuickItem>

namespace morvane::app {

// How one child of an InlineFlow joins the one before it.
class InlineFlowAttached : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  // No gap before the item, and never a wrap between it and the item before
  // (a full stop after a chip).
  Q_PROPERTY(bool stickToPrevious READ stickToPrevious WRITE setStickToPrevious NOTIFY
                 stickToPreviousChanged)
  // The item starts a new line.
  Q_PROPERTY(bool breakBefore READ breakBefore WRITE setBreakBefore NOTIFY breakBeforeChanged)

 public:
  explicit InlineFlowAttached(QObject* parent) : QObject(parent) {}

  bool stickToPrevious() const { return stickToPrevious_; }
  void setStickToPrevious(bool stick);
  bool breakBefore() const { return breakBefore_; }
  void setBreakBefore(bool breakBefore);

 signals:
  void stickToPreviousChanged();
  void breakBeforeChanged();

 private:
  void relayoutFlow();

  bool stickToPrevious_ = false;
  bool breakBefore_ = false;
};

// Lays its children out like the words of a paragraph: left to right with a
// gap between them, wrapping at its width, each centred on its line's height
// and each line aligned on its own. Rich text is made of such lines, with
// chips standing among the words.
//
// The layout runs once before the next frame after anything it depends on
// changed (a child's size or visibility, the flow's width, the attached
// flags), never per frame. Hidden children and children without any size
// (a Repeater) take no room. The implicit width is the content on unwrapped
// lines, so a flow without a width of its own never wraps; the implicit
// height follows the wrapped layout.
class InlineFlow : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  QML_ATTACHED(InlineFlowAttached)
  // The gap between two items on a line (the width of a space, in text).
  Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
  // The gap between two lines.
  Q_PROPERTY(qreal lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged)
  // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight, for every line.
  Q_PROPERTY(Qt::Alignment horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment
                 NOTIFY horizontalAlignmentChanged)
  Q_PROPERTY(int lineCount READ lineCount NOTIFY lineCountChanged)

 public:
  explicit InlineFlow(QQuickItem* parent = nullptr);

  static InlineFlowAttached* qmlAttachedProperties(QObject* object);

  qreal spacing() const { return spacing_; }
  void setSpacing(qreal spacing);
  qreal lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(qreal lineSpacing);
  Qt::Alignment horizontalAlignment() const { return alignment_; }
  void setHorizontalAlignment(Qt::Alignment alignment);
  int lineCount() const { return lineCount_; }

  // Lays out now rather than before the next frame, for callers that read
  // the positions straight away.
  Q_INVOKABLE void forceLayout();
  void scheduleLayout();

 signals:
  void spacingChanged();
  void lineSpacingChanged();
  void horizontalAlignmentChanged();
  void lineCountChanged();

 protected:
  void componentComplete() override;
  void updatePolish() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void layout();
  void watch(QQuickItem* child);

  qreal spacing_ = 0;
  qreal lineSpacing_ = 0;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  int lineCount_ = 0;
  bool layingOut_ = false;
};

}  // namespace morvane::app
