#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include "providers/tooltip_provider.h"

namespace morvane::app {

// What every game control shares: pressed and hovered, the hover and click
// sounds, the tooltip, and the short pressed flash after a tap. The controls
// feed it their pointer events and draw from `pressed` and `hovered`; the
// delays run on the core scheduler, so tests drive them with the virtual clock.
class GameButtonState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // Sounds and tooltip. Buttons set it to whether they have an action.
  Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
  // Whether a tap runs anything (`activated`).
  Q_PROPERTY(bool hasAction READ hasAction WRITE setHasAction NOTIFY hasActionChanged)
  // The control's item: its top-left corner in the window and its own size
  // are where the tooltip belongs.
  Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
  Q_PROPERTY(QQmlComponent* tooltip READ tooltip WRITE setTooltip NOTIFY tooltipChanged)
  // The store that shows tooltip cards (App.tooltip); without one the control
  // shows none.
  Q_PROPERTY(morvane::app::TooltipProvider* tooltips READ tooltips WRITE setTooltips NOTIFY
                 tooltipsChanged)
  // Asked for by the owner (a piece the board follows, say).
  Q_PROPERTY(bool focused READ focused WRITE setFocused NOTIFY focusedChanged)
  Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
  Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
  // Drawn as focused: asked for, or under the pointer.
  Q_PROPERTY(bool isFocused READ isFocused NOTIFY isFocusedChanged)

 public:
  static constexpr int kPressFlashMs = 50;
  static constexpr int kTouchTooltipMs = 100;

  explicit GameButtonState(QObject* parent = nullptr);
  ~GameButtonState() override;

  bool enabled() const { return enabled_; }
  TooltipProvider* tooltips() const { return tooltips_; }
  void setTooltips(TooltipProvider* tooltips);
  void setEnabled(bool enabled);
  bool hasAction() const { return hasAction_; }
  void setHasAction(bool hasAction);
  QQuickItem* item() const { return item_; }
  void setItem(QQuickItem* item);
  QQmlComponent* tooltip() const { return tooltip_; }
  void setTooltip(QQmlComponent* tooltip);
  bool focused() const { return focused_; }
  void setFocused(bool focused);
  bool pressed() const { return pressed_; }
  bool hovered() const { return hovered_; }
  bool isFocused() const { return focused_ || hovered_; }

  // Pointer entry (true) and exit (false).
  Q_INVOKABLE void setHovered(bool hovered);
  // Also the tap cancel (false). On phones, holding a control shows its
  // tooltip after a short while.
  Q_INVOKABLE void setPressed(bool pressed);
  Q_INVOKABLE void onTapDown();
  Q_INVOKABLE void onTapUp();
  // Runs the action, then flashes the pressed look even when the action was
  // quick to finish.
  Q_INVOKABLE void onTap();

  Q_INVOKABLE void showTooltip();
  Q_INVOKABLE void hideTooltip();

 signals:
  void enabledChanged();
  void hasActionChanged();
  void itemChanged();
  void tooltipChanged();
  void tooltipsChanged();
  void focusedChanged();
  void pressedChanged();
  void hoveredChanged();
  void isFocusedChanged();
  // The control's action.
  void activated();
  // Pointer entry and exit, for owners that follow the hover.
  void hover(bool hovered);

 private:
  QPointer<TooltipProvider> tooltips_;
  void hideOwnTooltip();
  bool enabled_ = true;
  bool hasAction_ = false;
  bool focused_ = false;
  bool pressed_ = false;
  bool hovered_ = false;
  QPointer<QQuickItem> item_;
  QPointer<QQmlComponent> tooltip_;
};

}  // namespace morvane::app
