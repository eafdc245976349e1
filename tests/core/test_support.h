/*
 * Lets a plain test body drive coroutines and inspect log lines. Tasks run on the virtual clock,
 * and an exception inside one is rethrown to the caller. The sink installs itself on construction
 * and leaves none installed on destruction, so two of them should not overlap.
 */
#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "async/spawn.h"
#include "async/task.h"
#include "ports/virtual_scheduler.h"
#include "utils/logger.h"

namespace morvane {

// Collects log lines for the life of the test.
class RecordingLogSink final : public LogSink {
 public:
  RecordingLogSink() { Logger::setSink(this); }
  ~RecordingLogSink() override { Logger::setSink(nullptr); }
  void write(const LogRecord& r) override { records.push_back(r); }
  std::vector<LogRecord> records;
};

// Runs `task` on the virtual clock until it completes and returns its value.
template <class T>
T runTask(VirtualScheduler& scheduler, Task<T> task) {
  std::optional<T> value;
  std::exception_ptr error;
  bool done = false;
  // Everything is passed as parameters, which the coroutine frame keeps; captures would live in
  // the lambda object instead.
  auto wrapper = [](Task<T> t, std::optional<T>& v, std::exception_ptr& err,
                    bool& d) -> Task<void> {
    try {
      v.emplace(co_await std::move(t));
    } catch (...) {
      err = std::current_exception();
    }
    d = true;
  };
  spawn(wrapper(std::move(task), value, error, done));
  scheduler.runUntil([&] { return done; });
  if (error) std::rethrow_exception(error);
  if (!done) throw std::logic_error("task did not finish: nothing left to run");
  return std::move(*value);
}

inline void runTask(VirtualScheduler& scheduler, Task<void> task) {
  auto wrap = [](Task<void> t) -> Task<bool> {
    co_await std::move(t);
    // The bool fills the optional that void could not.
    co_return true;
  };
  runTask<bool>(scheduler, wrap(std::move(task)));
}

}  // namespace morvane
