/*
 * Defines the coroutine type Task and the promise behind it. Calling such a coroutine creates a
 * suspended frame owned by the Task; co_await records the awaiting coroutine as the continuation
 * and jumps into the frame, whose final suspend jumps back. The result or the exception stays in
 * the promise until await_resume hands it over, and the Task frees the frame when it is destroyed.
 * A Task without a frame completes without suspending.
 */
#pragma once

#include <cassert>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <utility>

#include "async/frame_pool.h"

namespace morvane {

template <class T = void>
class Task;

namespace detail {

struct TaskPromiseBase {
  // Set by the awaiter just before the frame starts; when it is null, the end of the frame returns
  // control to whoever resumed it.
  std::coroutine_handle<> continuation;
  std::exception_ptr exception;

  // Nothing of the body runs before the await, so the continuation is in place before the body can
  // finish.
  std::suspend_always initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    // Suspending at the end keeps the promise, and the result in it, alive until the owning Task
    // destroys the frame.
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      // Returning the next handle instead of calling resume() on it transfers control directly, so
      // a long chain of awaits does not nest resume calls on the stack.
      auto next = h.promise().continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { exception = std::current_exception(); }

  // Coroutine frames come and go for every handled event, so they are recycled.
  static void* operator new(std::size_t size) { return framePoolAllocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { framePoolFree(p, size); }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
  // Empty until the body returns, so T needs no default constructor; it stays empty when the body
  // throws.
  std::optional<T> value;
  Task<T> get_return_object() noexcept;
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
};

}  // namespace detail

// A lazily started coroutine. Awaiting it starts it and resumes the awaiter when
// it completes; an exception inside it reaches the awaiter. A Task can also be made
// already complete (`Task<T>::ready`), which costs no coroutine frame: handlers
// that have nothing to wait for return those.
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  // Holds neither a frame nor a value, so valid() is false and it must not be awaited, unlike a
  // default Task<void>.
  Task() = default;
  explicit Task(Handle h) noexcept : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})), ready_(std::move(o.ready_)) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
      ready_ = std::move(o.ready_);
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { reset(); }

  static Task ready(T value) {
    Task t;
    t.ready_.emplace(std::move(value));
    return t;
  }

  bool valid() const noexcept { return handle_ || ready_.has_value(); }
  // Whether there is a coroutine to run: a ready-made task has none.
  bool hasFrame() const noexcept { return static_cast<bool>(handle_); }

  // Only an rvalue can be awaited, since await_resume moves the result out. The awaiter refers to
  // the Task, which must therefore outlive the await.
  auto operator co_await() && noexcept {
    struct Awaiter {
      Task& task;
      // Without a frame there is no promise to write to, and a finished frame must not be resumed,
      // so both cases skip await_suspend.
      bool await_ready() noexcept { return !task.handle_ || task.handle_.done(); }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        task.handle_.promise().continuation = awaiting;
        return task.handle_;
      }
      T await_resume() {
        if (!task.handle_) {
          assert(task.ready_.has_value());
          return std::move(*task.ready_);
        }
        auto& p = task.handle_.promise();
        // Must come before the value is read, because a body that threw left none.
        if (p.exception) std::rethrow_exception(p.exception);
        return std::move(*p.value);
      }
    };
    return Awaiter{*this};
  }

 private:
  void reset() noexcept {
    // Destroying a suspended frame also destroys its locals, including a Task it was awaiting, so
    // a whole unfinished chain goes with its outermost Task.
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
  std::optional<T> ready_;
};

template <>
class [[nodiscard]] Task<void> {
 public:
  using promise_type = detail::TaskPromise<void>;
  using Handle = std::coroutine_handle<promise_type>;

  // A default-constructed Task<void> is already complete.
  Task() = default;
  explicit Task(Handle h) noexcept : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { reset(); }

  static Task ready() { return Task(); }

  // Whether there is a coroutine to run: a ready-made task has none.
  bool hasFrame() const noexcept { return static_cast<bool>(handle_); }

  auto operator co_await() && noexcept {
    struct Awaiter {
      Task& task;
      bool await_ready() noexcept { return !task.handle_ || task.handle_.done(); }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        task.handle_.promise().continuation = awaiting;
        return task.handle_;
      }
      void await_resume() {
        if (task.handle_ && task.handle_.promise().exception) {
          std::rethrow_exception(task.handle_.promise().exception);
        }
      }
    };
    return Awaiter{*this};
  }

 private:
  void reset() noexcept {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
// Defined down here because it needs both Task and its promise to be complete types.
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

}  // namespace morvane
