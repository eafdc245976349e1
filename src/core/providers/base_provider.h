#pragma once

#include <cstdint>
#include <functional>

#include "async/listener_list.h"

namespace morvane {

// An observable store: observers are told after each change and re-read the
// store. Notifications are synchronous; an observer may add or remove observers
// (itself included) while being notified.
class BaseProvider {
 public:
  using ListenerId = ListenerList<>::Id;

  BaseProvider() = default;
  virtual ~BaseProvider() = default;
  BaseProvider(const BaseProvider&) = delete;
  BaseProvider& operator=(const BaseProvider&) = delete;

  ListenerId addListener(std::function<void()> listener) {
    return listeners_.add(std::move(listener));
  }
  void removeListener(ListenerId id) { listeners_.remove(id); }
  // The same as addListener, removed when the subscription goes away.
  [[nodiscard]] Subscription listen(std::function<void()> listener) {
    return listeners_.listen(std::move(listener));
  }

  void notifyListeners() { listeners_.notify(); }
  bool hasListeners() const { return !listeners_.empty(); }

  // After dispose the store notifies nobody.
  virtual void dispose() { listeners_.close(); }
  bool disposed() const { return listeners_.closed(); }

 private:
  ListenerList<> listeners_;
};

}  // namespace morvane
