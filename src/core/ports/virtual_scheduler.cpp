/*
 * Runs waits from a queue keyed by absolute due time: each step takes one, moves the clock to its
 * time and resumes it, without sleeping.
 */
#include "ports/virtual_scheduler.h"

#include <algorithm>

namespace morvane {

VirtualScheduler::~VirtualScheduler() {
  // Coroutines still waiting here are owned by their tasks; they are not resumed.
  if (currentSchedulerOrNullPtr() == this) setCurrentScheduler(nullptr);
}

void VirtualScheduler::schedule(std::int64_t delayMs, std::coroutine_handle<> h) {
  queue_.push(now_ + std::max<std::int64_t>(delayMs, 0), h);
}

bool VirtualScheduler::step() {
  if (queue_.empty()) return false;
  const TimerQueue::Wait w = queue_.pop();
  // Set before the resume, so that a wait the coroutine starts counts from this deadline.
  now_ = w.time;
  w.handle.resume();
  return true;
}

std::size_t VirtualScheduler::run() {
  std::size_t n = 0;
  while (step()) ++n;
  return n;
}

void VirtualScheduler::runUntil(std::int64_t time) {
  while (queue_.due(time)) step();
  // With the last wait due at 30, runUntil(50) still leaves the clock at 50.
  if (now_ < time) now_ = time;
}

bool VirtualScheduler::runUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (!step()) return done();
  }
  return true;
}

}  // namespace morvane
