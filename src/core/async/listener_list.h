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

// The listeners of a store or a stream, told synchronously in subscription
// order. A listener may remove itself or others, or add new ones, while being
// told: a removed one is not called again, and one added during a delivery
// waits for the next. Subscriptions may outlive the list.
template <class... Args>
class ListenerList {
 public:
  using Id = std::uint64_t;

  ListenerList() : state_(std::make_shared<State>()) {}
  ~ListenerList() { close(); }
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  Id add(std::function<void(Args...)> fn) {
    const Id id = state_->nextId++;
    state_->listeners.push_back(std::make_shared<Listener>(Listener{id, std::move(fn), true}));
    return id;
  }

  void remove(Id id) { removeFrom(*state_, id); }

  // Adds `fn`, removed again when the subscription goes away.
  [[nodiscard]] Subscription listen(std::function<void(Args...)> fn) {
    const Id id = add(std::move(fn));
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto s = weak.lock()) removeFrom(*s, id);
    });
  }

  template <class... Values>
  void notify(const Values&... values) {
    auto& listeners = state_->listeners;
    if (state_->closed || listeners.empty()) return;
    if (listeners.size() == 1) {  // the common case needs no snapshot
      auto only = listeners.front();
      if (only->live) only->fn(values...);
      return;
    }
    auto snapshot = listeners;
    for (auto& l : snapshot) {
      if (l->live) l->fn(values...);
    }
  }

  // Drops every listener; nothing is delivered any more.
  void close() {
    state_->closed = true;
    for (auto& l : state_->listeners) l->live = false;
    state_->listeners.clear();
  }
  bool closed() const { return state_->closed; }
  bool empty() const { return state_->listeners.empty(); }
  std::size_t size() const { return state_->listeners.size(); }

 private:
  struct Listener {
    Id id;
    std::function<void(Args...)> fn;
    bool live;
  };
  struct State {
    std::vector<std::shared_ptr<Listener>> listeners;
    Id nextId = 1;
    bool closed = false;
  };

  static void removeFrom(State& s, Id id) {
    for (auto it = s.listeners.begin(); it != s.listeners.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->live = false;
        s.listeners.erase(it);
        return;
      }
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace morvane
