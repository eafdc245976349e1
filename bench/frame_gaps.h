#pragma once
// The time between swapped frames of one window, as scripts/measure-frames
// reads it: "frames: N frames median X ms p95 Y ms max Z ms". Shared by the game's
// scene and the bare window it is compared with, so both count alike.
#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace morvane::bench {

class FrameGaps {
 public:
  explicit FrameGaps(QQuickWindow* window) {
    clock_.start();
    connection_ = QObject::connect(window, &QQuickWindow::frameSwapped, [this] {
      const qint64 now = clock_.nsecsElapsed();
      if (last_ >= 0) gaps_.push_back(double(now - last_) / 1e6);
      last_ = now;
    });
  }
  ~FrameGaps() { QObject::disconnect(connection_); }
  FrameGaps(const FrameGaps&) = delete;
  FrameGaps& operator=(const FrameGaps&) = delete;

  qint64 elapsedMs() const { return clock_.elapsed(); }
  std::size_t frames() const { return gaps_.size() + (last_ >= 0 ? 1 : 0); }

  void print() {
    QObject::disconnect(connection_);
    if (gaps_.empty()) {
      std::printf("frames: none\n");
    } else {
      std::sort(gaps_.begin(), gaps_.end());
      auto at = [&](double q) {
        return gaps_[std::min(gaps_.size() - 1, std::size_t(q * double(gaps_.size())))];
      };
      std::printf("frames: %zu frames median %.2f ms p95 %.2f ms max %.2f ms\n", gaps_.size(),
                  at(0.5), at(0.95), gaps_.back());
    }
    std::fflush(stdout);
  }

 private:
  QElapsedTimer clock_;
  qint64 last_ = -1;
  std::vector<double> gaps_;
  QMetaObject::Connection connection_;
};

// The scene graph's backend of a shown window, in the words measure-frames
// prints: "software", "opengl", ...
inline const char* rendererName(QQuickWindow* window) {
  switch (window->rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Software:
      return "software";
    case QSGRendererInterface::OpenGL:
      return "opengl";
    case QSGRendererInterface::Vulkan:
      return "vulkan";
    case QSGRendererInterface::Metal:
      return "metal";
    case QSGRendererInterface::Direct3D11:
      return "direct3d11";
    default:
      return "other";
  }
}

}  // namespace morvane::bench
