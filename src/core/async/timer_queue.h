#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

namespace morvane {

// Coroutines waiting for a time, earliest first, and equal times in the order
// they were added. The schedulers keep their waits here: the virtual one runs
// them as its clock jumps, the application's as its timer fires. Knows no
// clock: times are whatever the scheduler counts in.
class TimerQueue {
 public:
  struct Wait {
    std::int64_t time;
    std::coroutine_handle<> handle;
  };

  void push(std::int64_t time, std::coroutine_handle<> handle);
  // Takes the earliest wait; only when there is one.
  Wait pop();

  bool empty() const { return heap_.empty(); }
  std::size_t size() const { return heap_.size(); }
  // When the earliest wait ends; only when there is one.
  std::int64_t nextTime() const { return heap_.front().time; }

  // Whether the earliest wait ends at or before `time`.
  bool due(std::int64_t time) const { return !heap_.empty() && heap_.front().time <= time; }

 private:
  struct Entry {
    std::int64_t time;
    std::uint64_t seq;
    std::coroutine_handle<> handle;
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.time != b.time ? a.time > b.time : a.seq > b.seq;
    }
  };

  std::uint64_t seq_ = 0;
  std::vector<Entry> heap_;  // a binary heap ordered by Later
};

}  // namespace morvane
