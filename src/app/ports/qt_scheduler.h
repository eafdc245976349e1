#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <coroutine>
#include <cstdint>

#include "async/timer_queue.h"
#include "ports/scheduler.h"

namespace morvane::app {

// Resumes waiting coroutines from the GUI event loop with real time. One precise
// timer is armed for the earliest deadline, so resumptions come in deadline
// order, and equal deadlines in the order they were asked for, as under the
// virtual clock the rules are tested with. What comes due meanwhile runs in
// the same trip through the event loop, for up to kSliceMs. Lives on the GUI
// thread; a wait still pending when the scheduler goes away is never resumed.
class QtScheduler final : public Scheduler {
 public:
  QtScheduler();
  ~QtScheduler() override;
  QtScheduler(const QtScheduler&) = delete;
  QtScheduler& operator=(const QtScheduler&) = delete;

  std::int64_t now() const override { return clock_.elapsed(); }
  void schedule(std::int64_t delayMs, std::coroutine_handle<> h) override;

  std::size_t pending() const { return queue_.size(); }

  // How long the waits that keep coming due may hold the event loop, at most:
  // about a frame.
  static constexpr qint64 kSliceMs = 16;

 private:
  void resumeDue();
  void arm();

  QElapsedTimer clock_;
  QTimer timer_;
  TimerQueue queue_;
};

}  // namespace morvane::app
