#pragma once

#include <coroutine>
#include <cstdint>

namespace morvane {

// The clock and timers of the platform. Core waits only through this port: the
// application runs it on the GUI event loop with real timers, tests and the
// simulator on a virtual clock.
class Scheduler {
 public:
  virtual ~Scheduler() = default;
  // Milliseconds since an arbitrary start.
  virtual std::int64_t now() const = 0;
  // Resumes `h` after `delayMs` milliseconds, on the scheduler's thread, never
  // from inside this call.
  virtual void schedule(std::int64_t delayMs, std::coroutine_handle<> h) = 0;
};

// The scheduler the running program waits on. There is one UI thread, so there is
// one current scheduler; tests install their own with ScopedScheduler.
Scheduler& currentScheduler();
void setCurrentScheduler(Scheduler* scheduler);
Scheduler* currentSchedulerOrNullPtr();

class ScopedScheduler {
 public:
  explicit ScopedScheduler(Scheduler& s);
  ~ScopedScheduler();
  ScopedScheduler(const ScopedScheduler&) = delete;
  ScopedScheduler& operator=(const ScopedScheduler&) = delete;

 private:
  Scheduler* previous_;
};

struct SleepAwaiter {
  Scheduler& scheduler;
  std::int64_t ms;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { scheduler.schedule(ms, h); }
  void await_resume() const noexcept {}
};

// `co_await sleep(50)` waits 50 ms on the current scheduler.
inline SleepAwaiter sleep(std::int64_t ms) { return SleepAwaiter{currentScheduler(), ms}; }

}  // namespace morvane
