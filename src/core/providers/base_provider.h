#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "async/event_stream.h"

namespace morvane {

// An observable store: observers are told after each change and re-read the
// store. Notifications are synchronous; an observer may add or remove observers
// (itself included) while being notified.
class BaseProvider {
 public:
  using ListenerId = std::uint64_t;

  BaseProvider() : state_(std::make_shared<State>()) {}
  virtual ~BaseProvider() = default;
  BaseProvider(const BaseProvider&) = delete;
  BaseProvider& operator=(const BaseProvider&) = delete;

  ListenerId addListener(std::function<void()> listener);
  void removeListener(ListenerId id);
  // The same as addListener, removed when the subscription goes away.
  [[nodiscard]] Subscription listen(std::function<void()> listener);

  void notifyListeners();
  bool hasListeners() const { return !state_->listeners.empty(); }

  // After dispose the store notifies nobody.
  virtual void dispose();
  bool disposed() const { return state_->disposed; }

 private:
  struct Listener {
    ListenerId id;
    std::function<void()> fn;
    bool live;
  };
  struct State {
    std::vector<std::shared_ptr<Listener>> listeners;
    ListenerId nextId = 1;
    bool disposed = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace morvane
