/*
 * Runs waiting coroutines on a simulated clock that jumps to each entry's time instead of waiting
 * for it. The run functions all advance through step(), which resumes one coroutine at a time.
 */
#include "async/virtual_scheduler.h"

#include <algorithm>
#include <cassert>

namespace morvane {

VirtualScheduler::~VirtualScheduler() {
  // Coroutines still waiting here are owned by their tasks; they are not resumed.
  if (currentSchedulerOrNullPtr() == this) setCurrentScheduler(nullptr);
}

void VirtualScheduler::schedule(std::int64_t delayMs, std::coroutine_handle<> h) {
  // A negative delay counts as zero, so the clock cannot be sent backwards.
  queue_.push_back(Entry{now_ + std::max<std::int64_t>(delayMs, 0), seq_++, h});
  std::push_heap(queue_.begin(), queue_.end(), Later{});
}

bool VirtualScheduler::step() {
  if (queue_.empty()) return false;
  std::pop_heap(queue_.begin(), queue_.end(), Later{});
  Entry e = queue_.back();
  // Removed before the resume, since the coroutine may schedule again and change the heap.
  queue_.pop_back();
  now_ = e.time;
  e.handle.resume();
  return true;
}

std::size_t VirtualScheduler::run() {
  std::size_t n = 0;
  while (step()) ++n;
  return n;
}

void VirtualScheduler::runUntil(std::int64_t time) {
  while (!queue_.empty() && queue_.front().time <= time) step();
  if (now_ < time) now_ = time;
}

bool VirtualScheduler::runUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (!step()) return done();
  }
  return true;
}

}  // namespace morvane
