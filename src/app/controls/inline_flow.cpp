/*
 * Places a flow's children in lines and reports the size they need as the implicit width and
 * height. Property setters, child signals and width changes end in scheduleLayout(), which only
 * marks the item for polishing, so several changes before a frame cost one pass of layout(). That
 * pass measures the children unwrapped, packs them into lines and sets positions last, since
 * alignment and centring need the finished line sizes.
 */
#include "controls/inline_flow.h"

#include <QtQml/qqml.h>
#include <algorithm>
#include <vector>

namespace morvane::app {

void InlineFlowAttached::setStickToPrevious(bool stick) {
  if (stickToPrevious_ == stick) return;
  stickToPrevious_ = stick;
  emit stickToPreviousChanged();
  relayoutFlow();
}

void InlineFlowAttached::setBreakBefore(bool breakBefore) {
  if (breakBefore_ == breakBefore) return;
  breakBefore_ = breakBefore;
  emit breakBeforeChanged();
  relayoutFlow();
}

// The attached object's parent is the child it was made for, and that child's parent item is the
// flow. A child not yet in a flow is skipped here; adding it schedules a layout anyway.
void InlineFlowAttached::relayoutFlow() {
  auto* item = qobject_cast<QQuickItem*>(parent());
  if (auto* flow = item ? qobject_cast<InlineFlow*>(item->parentItem()) : nullptr)
    flow->scheduleLayout();
}

InlineFlow::InlineFlow(QQuickItem* parent) : QQuickItem(parent) {}

InlineFlowAttached* InlineFlow::qmlAttachedProperties(QObject* object) {
  return new InlineFlowAttached(object);
}

void InlineFlow::setSpacing(qreal spacing) {
  if (spacing_ == spacing) return;
  spacing_ = spacing;
  emit spacingChanged();
  scheduleLayout();
}

void InlineFlow::setLineSpacing(qreal lineSpacing) {
  if (lineSpacing_ == lineSpacing) return;
  lineSpacing_ = lineSpacing;
  emit lineSpacingChanged();
  scheduleLayout();
}

void InlineFlow::setHorizontalAlignment(Qt::Alignment alignment) {
  if (alignment_ == alignment) return;
  alignment_ = alignment;
  emit horizontalAlignmentChanged();
  scheduleLayout();
}

void InlineFlow::forceLayout() { layout(); }

void InlineFlow::scheduleLayout() { polish(); }

// layout() does nothing before completion, so the first real pass has to be asked for here.
void InlineFlow::componentComplete() {
  QQuickItem::componentComplete();
  scheduleLayout();
}

void InlineFlow::updatePolish() { layout(); }

void InlineFlow::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemChildAddedChange) {
    watch(value.item);
    scheduleLayout();
  } else if (change == ItemChildRemovedChange) {
    // Otherwise a child moved to another parent would go on triggering layouts here.
    disconnect(value.item, nullptr, this, nullptr);
    scheduleLayout();
  }
  QQuickItem::itemChange(change, value);
}

void InlineFlow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // The layout reads its own width after settling its implicit width.
  if (newGeometry.width() != oldGeometry.width() && !layingOut_) scheduleLayout();
}

// Position changes are not followed, because layout() sets the positions itself.
void InlineFlow::watch(QQuickItem* child) {
  connect(child, &QQuickItem::widthChanged, this, &InlineFlow::scheduleLayout);
  connect(child, &QQuickItem::heightChanged, this, &InlineFlow::scheduleLayout);
  connect(child, &QQuickItem::visibleChanged, this, &InlineFlow::scheduleLayout);
}

namespace {

struct Entry {
  QQuickItem* item;
  qreal width;
  qreal height;
  bool stick;
  bool breakBefore;
  qreal x = 0;  // within its line
  int line = 0;
};

struct Line {
  int items = 0;
  qreal width = 0;
  qreal height = 0;
};

}  // namespace

void InlineFlow::layout() {
  if (!isComponentComplete()) return;
  layingOut_ = true;

  std::vector<Entry> entries;
  for (QQuickItem* child : childItems()) {
    // isVisible() is also false while an ancestor is hidden, so a flow laid out then measures as
    // empty until visibleChanged schedules it again.
    if (!child->isVisible() || (child->width() <= 0 && child->height() <= 0)) continue;
    const auto* flags =
        qobject_cast<InlineFlowAttached*>(qmlAttachedPropertiesObject<InlineFlow>(child, false));
    entries.push_back({child, child->width(), child->height(), flags && flags->stickToPrevious(),
                       flags && flags->breakBefore()});
  }

  // Unwrapped, the content runs from one forced break to the next.
  qreal natural = 0;
  qreal run = 0;
  // Widths 30, 20 and a stuck 10 with spacing 5 give 30 + 5 + 20 + 10 = 65. With breakBefore on
  // the 10 as well, the break wins: the runs are 55 and 10, and the result is 55.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (i > 0 && e.breakBefore) {
      natural = std::max(natural, run);
      run = 0;
    } else if (i > 0 && !e.stick) {
      run += spacing_;
    }
    run += e.width;
  }
  natural = std::max(natural, run);
  // A flow without a width of its own takes this one at once.
  setImplicitWidth(natural);
  const qreal available = width();

  // An item and the ones stuck to it wrap as one unit.
  std::vector<Line> lines;
  // With those widths and 60 available, the units are 30 and 20 + 10; 30 + 5 + 30 = 65 is too
  // wide, so the second unit opens a new line. A unit wider than the flow is not split and
  // overflows its line.
  for (std::size_t first = 0; first < entries.size();) {
    std::size_t end = first + 1;
    qreal unitWidth = entries[first].width;
    while (end < entries.size() && entries[end].stick && !entries[end].breakBefore)
      unitWidth += entries[end++].width;

    // Widths that add up to the flow's own width may differ in the last bits.
    if (lines.empty() || entries[first].breakBefore ||
        lines.back().width + spacing_ + unitWidth > available + 1e-6)
      lines.push_back({});
    Line& line = lines.back();
    qreal x = line.items == 0 ? 0 : line.width + spacing_;
    for (std::size_t i = first; i < end; ++i) {
      entries[i].x = x;
      entries[i].line = static_cast<int>(lines.size()) - 1;
      x += entries[i].width;
      line.height = std::max(line.height, entries[i].height);
      ++line.items;
    }
    line.width = x;
    first = end;
  }

  const qreal share = (alignment_ & Qt::AlignHCenter) ? 0.5 : (alignment_ & Qt::AlignRight) ? 1 : 0;
  std::vector<qreal> tops(lines.size());
  qreal height = 0;
  // Heights 20 and 30 with line spacing 4 give tops 0 and 24 and a total of 54.
  for (std::size_t l = 0; l < lines.size(); ++l) {
    if (l > 0) height += lineSpacing_;
    tops[l] = height;
    height += lines[l].height;
  }
  for (const Entry& e : entries) {
    const Line& line = lines[static_cast<std::size_t>(e.line)];
    // The clamp keeps an overflowing line at the left edge. With 100 available, a line of 60 moves
    // by 20 when centred and by 40 when right-aligned.
    const qreal offset = std::max<qreal>(0, available - line.width) * share;
    e.item->setPosition(QPointF(
        offset + e.x, tops[static_cast<std::size_t>(e.line)] + (line.height - e.height) / 2));
  }

  setImplicitHeight(height);
  if (lineCount_ != static_cast<int>(lines.size())) {
    lineCount_ = static_cast<int>(lines.size());
    emit lineCountChanged();
  }
  layingOut_ = false;
}

}  // namespace morvane::app
