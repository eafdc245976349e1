/*
 * Both calls set the rectangle, flag and card before a single changed(), so bindings re-read a
 * consistent tooltip.
 */
#include "providers/tooltip_provider.h"

namespace morvane::app {

void TooltipProvider::showTooltip(QRectF anchor, QQmlComponent* content) {
  anchor_ = anchor;
  hasAnchor_ = true;
  content_ = content;
  emit changed();
}

void TooltipProvider::hideTooltip() {
  anchor_ = QRectF();
  hasAnchor_ = false;
  content_ = nullptr;
  emit changed();
}

}  // namespace morvane::app
