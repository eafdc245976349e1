#pragma once

#include "async/task.h"

namespace morvane {

struct WindowSize {
  double width = 0;
  double height = 0;
  bool operator==(const WindowSize&) const = default;
};

// The desktop window, as the options apply to it. Each request completes when
// the platform has carried it out; a refused request is an exception.
class WindowManager {
 public:
  virtual ~WindowManager() = default;

  virtual Task<WindowSize> getSize() = 0;
  virtual Task<double> getTitleBarHeight() = 0;
  // true enters full-screen, false leaves it.
  virtual Task<void> setFullScreen(bool fullScreen) = 0;
  virtual Task<void> unmaximize() = 0;
  virtual Task<void> setSize(WindowSize size) = 0;
  // Keeps width / height at `ratio` when the player resizes the window.
  virtual Task<void> setAspectRatio(double ratio) = 0;
};

}  // namespace morvane
