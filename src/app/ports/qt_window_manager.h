#pragma once

#include <optional>

#include <QObject>
#include <QPointer>
#include <QWindow>

#include "ports/window_manager.h"

namespace morvane::app {

// The game's window as the options fit it. The options give a windowed
// window the shape of their aspect ratio; after that the window takes
// whatever shape the player or the window manager gives it, and the canvas
// letterboxes inside it. Qt has no aspect-ratio hint, and forcing the height
// after each resize fought tiling window managers and left windows of a shape
// nobody asked for (1000 x 1000 became 1000 x 563), so the lock is only kept
// as a figure.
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
  QPointer<QWindow> window_;
  double ratio_ = 0;
  std::optional<bool> fullScreenOverride_;
};

}  // namespace morvane::app
