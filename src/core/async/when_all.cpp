#include "async/when_all.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>

#include "async/spawn.h"

namespace morvane {

namespace {

struct Join {
  std::size_t left = 0;
  std::vector<std::exception_ptr> errors;  // one per task, in the order given
  std::coroutine_handle<> waiter;
};

Task<void> runOne(Task<void> task, std::shared_ptr<Join> join, std::size_t index) {
  try {
    co_await std::move(task);
  } catch (...) {
    join->errors[index] = std::current_exception();
  }
  if (--join->left == 0 && join->waiter) std::exchange(join->waiter, nullptr).resume();
}

struct AllEnded {
  std::shared_ptr<Join> join;
  bool await_ready() const noexcept { return join->left == 0; }
  void await_suspend(std::coroutine_handle<> h) noexcept { join->waiter = h; }
  void await_resume() const noexcept {}
  // A waiting frame destroyed early (its owner went away) must not be resumed
  // by the last task to end.
  ~AllEnded() {
    if (join) join->waiter = nullptr;
  }
};

}  // namespace

Task<void> whenAll(std::vector<Task<void>> tasks) {
  auto join = std::make_shared<Join>();
  join->left = tasks.size();
  join->errors.resize(tasks.size());
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    spawn(runOne(std::move(tasks[i]), join, i), "whenAll");
  }
  // A named awaiter: GCC 12 destroys a temporary awaiter holding a shared_ptr
  // twice when the co_await does not suspend.
  AllEnded allEnded{join};
  co_await allEnded;
  for (const auto& error : join->errors) {
    if (error) std::rethrow_exception(error);
  }
}

}  // namespace morvane
