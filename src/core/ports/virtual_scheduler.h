#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "async/timer_queue.h"
#include "ports/scheduler.h"

namespace morvane {

// Time that advances only when every ready coroutine has run: a wait returns at
// once in wall time while the clock jumps to its end, so coroutines interleave
// exactly as they would in real time and the clock can be asserted to the
// millisecond. Equal deadlines resume in the order they were scheduled.
class VirtualScheduler final : public Scheduler {
 public:
  VirtualScheduler() = default;
  ~VirtualScheduler() override;

  std::int64_t now() const override { return now_; }
  void schedule(std::int64_t delayMs, std::coroutine_handle<> h) override;

  // Runs until nothing is waiting. Returns the number of resumptions.
  std::size_t run();
  // Runs every wait that ends at or before `time`, then sets the clock to `time`.
  void runUntil(std::int64_t time);
  void advance(std::int64_t ms) { runUntil(now_ + ms); }
  // Runs until `done` holds or nothing is waiting; returns whether `done` holds.
  bool runUntil(const std::function<bool()>& done);

  bool idle() const { return queue_.empty(); }
  std::size_t pending() const { return queue_.size(); }

 private:
  bool step();

  std::int64_t now_ = 0;
  TimerQueue queue_;
};

}  // namespace morvane
