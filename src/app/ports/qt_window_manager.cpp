#include "ports/qt_window_manager.h"

#include <cmath>
#include <stdexcept>

namespace morvane::app {

namespace {
QWindow& live(const QPointer<QWindow>& window) {
  if (!window) throw std::runtime_error("The game's window is gone");
  return *window;
}
}  // namespace

QtWindowManager::QtWindowManager(QWindow* window, QObject* parent)
    : QObject(parent), window_(window) {
  connect(window, &QWindow::widthChanged, this, &QtWindowManager::keepRatio);
}

Task<WindowSize> QtWindowManager::getSize() {
  QWindow& w = live(window_);
  return Task<WindowSize>::ready(
      WindowSize{static_cast<double>(w.width()), static_cast<double>(w.height())});
}

Task<double> QtWindowManager::getTitleBarHeight() {
  QWindow& w = live(window_);
  return Task<double>::ready(static_cast<double>(w.frameMargins().top()));
}

Task<void> QtWindowManager::setFullScreen(bool fullScreen) {
  QWindow& w = live(window_);
  if (fullScreenOverride_) fullScreen = *fullScreenOverride_;
  if (fullScreen) {
    w.showFullScreen();
  } else if (w.windowStates() & Qt::WindowFullScreen) {
    w.showNormal();
  }
  return {};
}

Task<void> QtWindowManager::unmaximize() {
  QWindow& w = live(window_);
  if (w.windowStates() & Qt::WindowMaximized) w.showNormal();
  return {};
}

Task<void> QtWindowManager::setSize(WindowSize size) {
  QWindow& w = live(window_);
  adjusting_ = true;
  w.resize(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)));
  adjusting_ = false;
  return {};
}

Task<void> QtWindowManager::setAspectRatio(double ratio) {
  live(window_);
  if (!(ratio > 0)) throw std::invalid_argument("The aspect ratio must be positive");
  ratio_ = ratio;
  return {};
}

void QtWindowManager::keepRatio() {
  if (adjusting_ || ratio_ <= 0 || !window_) return;
  // Full-screen and maximised windows take the screen's shape; the canvas
  // letterboxes inside them.
  if (window_->windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized)) return;
  const int height = static_cast<int>(std::lround(window_->width() / ratio_));
  if (height == window_->height()) return;
  adjusting_ = true;
  window_->resize(window_->width(), height);
  adjusting_ = false;
}

}  // namespace morvane::app
