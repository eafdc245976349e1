#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace morvane {

// Cancels a listener when destroyed (or on `cancel`).
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      cancel();
      cancel_ = std::exchange(o.cancel_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { cancel(); }
  void cancel() {
    if (cancel_) std::exchange(cancel_, nullptr)();
  }

 private:
  std::function<void()> cancel_;
};

// A broadcast stream: every value added goes to every listener subscribed at that
// moment, synchronously and in subscription order. A listener may cancel itself
// or others, or subscribe new ones, while a value is being delivered. Subscriptions
// may outlive the stream.
template <class T>
class EventStream {
 public:
  EventStream() : state_(std::make_shared<State>()) {}
  ~EventStream() { state_->closed = true; }
  EventStream(const EventStream&) = delete;
  EventStream& operator=(const EventStream&) = delete;

  [[nodiscard]] Subscription listen(std::function<void(const T&)> fn) {
    auto id = state_->nextId++;
    state_->listeners.push_back(std::make_shared<Listener>(Listener{id, std::move(fn), true}));
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto s = weak.lock()) {
        for (auto it = s->listeners.begin(); it != s->listeners.end(); ++it) {
          if ((*it)->id == id) {
            (*it)->live = false;
            s->listeners.erase(it);
            break;
          }
        }
      }
    });
  }

  // After close the stream drops its listeners and delivers nothing more.
  void close() {
    state_->closed = true;
    for (auto& l : state_->listeners) l->live = false;
    state_->listeners.clear();
  }
  bool closed() const { return state_->closed; }

  void add(const T& value) {
    if (state_->closed || state_->listeners.empty()) return;
    if (state_->listeners.size() == 1) {  // the common case needs no snapshot list
      auto only = state_->listeners.front();
      if (only->live) only->fn(value);
      return;
    }
    auto snapshot = state_->listeners;  // delivery is safe against (un)subscription
    for (auto& l : snapshot) {
      if (l->live) l->fn(value);
    }
  }

  bool hasListeners() const { return !state_->listeners.empty(); }
  std::size_t listenerCount() const { return state_->listeners.size(); }

 private:
  struct Listener {
    std::uint64_t id;
    std::function<void(const T&)> fn;
    bool live;
  };
  struct State {
    std::vector<std::shared_ptr<Listener>> listeners;
    std::uint64_t nextId = 0;
    bool closed = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace morvane
