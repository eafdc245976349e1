/*
 * Keeps waiting coroutines in a binary heap and numbers each on entry, so equal times leave in the
 * order they came.
 */
#include "async/timer_queue.h"

#include <algorithm>

namespace morvane {

void TimerQueue::push(std::int64_t time, std::coroutine_handle<> handle) {
  heap_.push_back(Entry{time, seq_++, handle});
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

TimerQueue::Wait TimerQueue::pop() {
  std::pop_heap(heap_.begin(), heap_.end(), Later{});
  const Entry e = heap_.back();
  heap_.pop_back();
  return Wait{e.time, e.handle};
}

}  // namespace morvane
