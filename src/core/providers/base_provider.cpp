/*
 * Keeps the listeners in a shared state and calls them synchronously in the order they were added.
 * Removal and disposal also clear a listener's live flag, which is how a notification already
 * under way learns of them.
 */
#include "providers/base_provider.h"

namespace morvane {

BaseProvider::ListenerId BaseProvider::addListener(std::function<void()> listener) {
  ListenerId id = state_->nextId++;
  state_->listeners.push_back(std::make_shared<Listener>(Listener{id, std::move(listener), true}));
  return id;
}

void BaseProvider::removeListener(ListenerId id) {
  auto& ls = state_->listeners;
  for (auto it = ls.begin(); it != ls.end(); ++it) {
    if ((*it)->id == id) {
      (*it)->live = false;
      ls.erase(it);
      return;
    }
  }
}

Subscription BaseProvider::listen(std::function<void()> listener) {
  ListenerId id = addListener(std::move(listener));
  // Held weakly: a subscription that outlives the state finds nothing to remove.
  std::weak_ptr<State> weak = state_;
  return Subscription([weak, id] {
    if (auto s = weak.lock()) {
      for (auto it = s->listeners.begin(); it != s->listeners.end(); ++it) {
        if ((*it)->id == id) {
          (*it)->live = false;
          s->listeners.erase(it);
          return;
        }
      }
    }
  });
}

void BaseProvider::notifyListeners() {
  if (state_->disposed || state_->listeners.empty()) return;
  // Callbacks may change the list, so the loop walks a copy; a listener added meanwhile is first
  // called at the next notification.
  auto snapshot = state_->listeners;
  for (auto& l : snapshot) {
    if (l->live) l->fn();
  }
}

void BaseProvider::dispose() {
  state_->disposed = true;
  for (auto& l : state_->listeners) l->live = false;
  state_->listeners.clear();
}

}  // namespace morvane
