#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "async/task.h"

namespace morvane {

namespace detail {

// The frame of a started-and-forgotten task. It starts at once and frees itself
// when done; spawned frames that never finish (their scheduler went away) are
// freed by destroySpawnedTasks.
struct Detached {
  struct promise_type {
    promise_type();
    ~promise_type();
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    Detached get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
    static void* operator new(std::size_t size) { return framePoolAllocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { framePoolFree(p, size); }

    promise_type* prev = nullptr;
    promise_type* next = nullptr;
  };
};

void logSpawnError(const std::string& origin, std::exception_ptr error);

template <class T>
Detached runDetached(Task<T> task, std::string origin) {
  try {
    co_await std::move(task);
  } catch (...) {
    logSpawnError(origin, std::current_exception());
  }
}

}  // namespace detail

// Starts `task` without waiting for it. An error inside it is logged under
// `origin` and ends only that task. A ready-made task (most sounds and
// reactions are) has nothing to run, and starts nothing.
template <class T>
void spawn(Task<T> task, std::string_view origin = "spawn") {
  if (!task.hasFrame()) return;
  detail::runDetached(std::move(task), std::string(origin));
}

// Where the error that ends a spawned task is told, as a message under the
// task's origin. The coroutine runtime sits below the developer log and cannot
// name it, so the log hands in its own line writer (Logger does as the program
// starts); until one is set, the line goes to stderr.
using SpawnErrorReport = void (*)(std::string_view message, std::string_view origin);
void setSpawnErrorReport(SpawnErrorReport report);

// Spawned tasks that have not finished yet.
std::size_t spawnedTaskCount();
// Frees every unfinished spawned task without resuming it. Call only when no
// scheduler still holds one of their coroutines (for instance after dropping the
// scheduler's queue at shutdown).
void destroySpawnedTasks();

}  // namespace morvane
