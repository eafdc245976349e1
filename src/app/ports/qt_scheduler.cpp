#include "ports/qt_scheduler.h"

#include <algorithm>

namespace morvane::app {

QtScheduler::QtScheduler() {
  clock_.start();
  timer_.setSingleShot(true);
  // The rules wait 50 ms per handled event; a coarse timer would stretch a turn
  // by up to 5 % per wait.
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { resumeDue(); });
}

QtScheduler::~QtScheduler() { timer_.stop(); }

void QtScheduler::schedule(std::int64_t delayMs, std::coroutine_handle<> h) {
  queue_.push(now() + std::max<std::int64_t>(delayMs, 0), h);
  arm();
}

void QtScheduler::resumeDue() {
  // What is due, and what the resumed coroutines make due again at once (a
  // round at "skip", or one catching up), for one slice; then the event loop
  // has its turn, so input and painting are never starved. Going back to the
  // loop after every 0 ms wait would draw a frame for each handled event of a
  // skipped turn, and the frames, not the rules, would set its length.
  QElapsedTimer slice;
  slice.start();
  while (queue_.due(now())) {
    queue_.pop().handle.resume();
    if (slice.elapsed() >= kSliceMs) break;
  }
  arm();
}

void QtScheduler::arm() {
  if (queue_.empty()) {
    timer_.stop();
    return;
  }
  const std::int64_t wait = std::max<std::int64_t>(queue_.nextTime() - now(), 0);
  // Restarting an armed timer for the same deadline would only push it back.
  if (timer_.isActive() && timer_.remainingTime() <= wait) return;
  timer_.start(std::chrono::milliseconds(wait));
}

}  // namespace morvane::app
