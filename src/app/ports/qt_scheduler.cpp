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
  // Only what was due when the timer fired: a coroutine that waits 0 ms again
  // goes back through the event loop, so input and painting are never starved.
  const std::int64_t due = now();
  const std::uint64_t mark = queue_.mark();
  while (queue_.due(due, mark)) queue_.pop().handle.resume();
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
