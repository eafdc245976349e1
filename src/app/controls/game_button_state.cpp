#include "controls/game_button_state.h"

#include <QRectF>

#include "async/spawn.h"
#include "async/task.h"
#include "ports/scheduler.h"
#include "providers/tooltip_provider.h"
#include "services/audio_service.h"
#include "utils/environment.h"

namespace morvane::app {

namespace {

// The control may be gone by the time a wait ends (a page closed under the
// finger); the weak pointer tells.
Task<void> releaseAfterFlash(QPointer<GameButtonState> state) {
  co_await sleep(GameButtonState::kPressFlashMs);
  if (state) state->setPressed(false);
}

Task<void> showTooltipWhileHeld(QPointer<GameButtonState> state) {
  co_await sleep(GameButtonState::kTouchTooltipMs);
  if (state && state->pressed() && state->tooltip()) state->showTooltip();
}

}  // namespace

GameButtonState::GameButtonState(QObject* parent) : QObject(parent) {}

void GameButtonState::setTooltips(TooltipProvider* tooltips) {
  if (tooltips == tooltips_) return;
  hideOwnTooltip();
  tooltips_ = tooltips;
  emit tooltipsChanged();
}

GameButtonState::~GameButtonState() {
  // A card left on show would point at a control that no longer exists.
  hideOwnTooltip();
}

void GameButtonState::hideOwnTooltip() {
  TooltipProvider* provider = tooltips();
  if (provider && tooltip_ && provider->content() == tooltip_) provider->hideTooltip();
}

void GameButtonState::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  emit enabledChanged();
  if (!enabled_) hideOwnTooltip();
}

void GameButtonState::setHasAction(bool hasAction) {
  if (hasAction_ == hasAction) return;
  hasAction_ = hasAction;
  emit hasActionChanged();
}

void GameButtonState::setItem(QQuickItem* item) {
  if (item_ == item) return;
  if (item_) disconnect(item_.data(), nullptr, this, nullptr);
  item_ = item;
  // A card must not outlast its control on screen.
  if (item_) {
    connect(item_, &QQuickItem::visibleChanged, this, [this] {
      if (item_ && !item_->isVisible()) hideOwnTooltip();
    });
  }
  emit itemChanged();
}

void GameButtonState::setTooltip(QQmlComponent* tooltip) {
  if (tooltip_ == tooltip) return;
  tooltip_ = tooltip;
  emit tooltipChanged();
}

void GameButtonState::setFocused(bool focused) {
  if (focused_ == focused) return;
  const bool wasFocused = isFocused();
  focused_ = focused;
  emit focusedChanged();
  if (isFocused() != wasFocused) emit isFocusedChanged();
}

void GameButtonState::setHovered(bool hovered) {
  emit hover(hovered);
  if (hovered_ != hovered) {
    const bool wasFocused = isFocused();
    hovered_ = hovered;
    emit hoveredChanged();
    if (isFocused() != wasFocused) emit isFocusedChanged();
  }
  if (enabled_ && hovered) {
    spawn(AudioService::instance().playClickAlt(), "AudioService");
    if (tooltip_) showTooltip();
  } else if (tooltip_) {
    hideTooltip();
  }
}

void GameButtonState::setPressed(bool pressed) {
  if (pressed_ != pressed) {
    pressed_ = pressed;
    emit pressedChanged();
  }
  if (!Environment::isMobile()) {
    // The press is the answer to the card: it goes, and stays gone while the
    // pointer rests on the control (the turn it began plays under it).
    if (pressed) hideOwnTooltip();
    return;
  }
  if (pressed) {
    spawn(showTooltipWhileHeld(QPointer<GameButtonState>(this)), "GameButtonState");
  } else {
    hideTooltip();
  }
}

void GameButtonState::onTapDown() {
  setPressed(true);
  if (enabled_) spawn(AudioService::instance().playClick(), "AudioService");
}

void GameButtonState::onTapUp() { setPressed(false); }

void GameButtonState::onTap() {
  // The action may close the page that holds this control.
  QPointer<GameButtonState> self(this);
  if (hasAction_) emit activated();
  if (!self) return;
  setPressed(true);
  spawn(releaseAfterFlash(self), "GameButtonState");
}

void GameButtonState::showTooltip() {
  TooltipProvider* provider = tooltips();
  if (!provider || !tooltip_) return;
  QRectF anchor;
  if (item_) {
    anchor = QRectF(item_->mapToScene(QPointF(0, 0)), QSizeF(item_->width(), item_->height()));
  }
  provider->showTooltip(anchor, tooltip_);
}

void GameButtonState::hideTooltip() {
  if (TooltipProvider* provider = tooltips()) provider->hideTooltip();
}

}  // namespace morvane::app
