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
    : QObject(parent), window_(window) {}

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
  w.resize(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)));
  return {};
}

Task<void> QtWindowManager::setAspectRatio(double ratio) {
  live(window_);
  if (!(ratio > 0)) throw std::invalid_argument("The aspect ratio must be positive");
  ratio_ = ratio;
  return {};
}

}  // namespace morvane::app
