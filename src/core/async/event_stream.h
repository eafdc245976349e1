#pragma once

#include <functional>

#include "async/listener_list.h"

namespace morvane {

// A broadcast stream: every value added goes to every listener subscribed at that
// moment, synchronously and in subscription order. A listener may cancel itself
// or others, or subscribe new ones, while a value is being delivered. Subscriptions
// may outlive the stream.
template <class T>
class EventStream {
 public:
  [[nodiscard]] Subscription listen(std::function<void(const T&)> fn) {
    return listeners_.listen(std::move(fn));
  }

  // After close the stream drops its listeners and delivers nothing more.
  void close() { listeners_.close(); }
  bool closed() const { return listeners_.closed(); }

  void add(const T& value) { listeners_.notify(value); }

  bool hasListeners() const { return !listeners_.empty(); }
  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  ListenerList<const T&> listeners_;
};

}  // namespace morvane
