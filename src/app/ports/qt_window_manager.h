#pragma once

#include <optional>

#include <QObject>
#include <QPointer>
#include <QWindow>

#include "ports/window_manager.h"

namespace morvane::app {

// The game's window as the options fit it. Qt has no aspect-ratio lock, so one
// is kept here: when the player resizes a windowed window, its height follows
// the width.
class QtWindowManager final : public QObject, public WindowManager {
  Q_OBJECT

 public:
  explicit QtWindowManager(QWindow* window, QObject* parent = nullptr);

  Task<WindowSize> getSize() override;
  Task<double> getTitleBarHeight() override;
  Task<void> setFullScreen(bool fullScreen) override;
  Task<void> unmaximize() override;
  Task<void> setSize(WindowSize size) override;
  Task<void> setAspectRatio(double ratio) override;

  double aspectRatio() const { return ratio_; }

  // For this run only (the command line's --windowed / --fullscreen): every
  // request to enter or leave full screen gets this answer instead; the saved
  // options are left as they are.
  void overrideFullScreen(std::optional<bool> fullScreen) { fullScreenOverride_ = fullScreen; }

 private:
  void keepRatio();

  QPointer<QWindow> window_;
  double ratio_ = 0;
  bool adjusting_ = false;
  std::optional<bool> fullScreenOverride_;
};

}  // namespace morvane::app
