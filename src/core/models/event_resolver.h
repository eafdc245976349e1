#pragma once

#include "async/task.h"
#include "models/events.h"

namespace morvane {

// Offers events to rules, which are stateless (hooks are const). Each kind has a hook named after
// it; a hook returns the event to continue with: the same one (maybe with events attached), or a
// replacement that every later resolver sees instead. Defaults return the event
// unchanged.
template <class C>
class EventResolver {
 public:
  virtual ~EventResolver() = default;

  // Calls the hook of the event's kind.
  virtual EventPtr resolveEvent(const EventPtr& event, C& context) const {
    switch (event->kind()) {
#define MORVANE_RESOLVE_CASE(Name) \
  case EventKind::Name:            \
    return resolve##Name(std::static_pointer_cast<Name>(event), context);
      MORVANE_EVENT_KINDS(MORVANE_RESOLVE_CASE)
#undef MORVANE_RESOLVE_CASE
    }
    return event;
  }

#define MORVANE_RESOLVE_HOOK(Name)                                                       \
  virtual EventPtr resolve##Name(const std::shared_ptr<Name>& event, C& context) const { \
    (void)context;                                                                       \
    return event;                                                                        \
  }
  MORVANE_EVENT_KINDS(MORVANE_RESOLVE_HOOK)
#undef MORVANE_RESOLVE_HOOK
};

// Resolves `event` over `resolvers` in order, each seeing the previous result.
template <class C, class ResolverRange>
EventPtr resolveOver(const ResolverRange& resolvers, EventPtr event, C& context) {
  for (auto& r : resolvers) event = r->resolveEvent(event, context);
  return event;
}

// Applies or reacts to events. Each kind has a method named after it, which may
// complete at once (a default Task) or wait. Defaults do nothing.
template <class C>
class EventHandler {
 public:
  virtual ~EventHandler() = default;

  virtual Task<void> handleEvent(const EventPtr& event, C& context) {
    switch (event->kind()) {
#define MORVANE_HANDLE_CASE(Name) \
  case EventKind::Name:           \
    return handle##Name(std::static_pointer_cast<Name>(event), context);
      MORVANE_EVENT_KINDS(MORVANE_HANDLE_CASE)
#undef MORVANE_HANDLE_CASE
    }
    return Task<void>();
  }

// Handlers may be coroutines that outlive the call, so they take their event by
// value; the context must outlive the handling.
#define MORVANE_HANDLE_HOOK(Name)                                            \
  virtual Task<void> handle##Name(std::shared_ptr<Name> event, C& context) { \
    (void)event;                                                             \
    (void)context;                                                           \
    return Task<void>();                                                     \
  }
  MORVANE_EVENT_KINDS(MORVANE_HANDLE_HOOK)
#undef MORVANE_HANDLE_HOOK
};

// The context of handlers that need none (the game controller's reactions).
struct NoContext {};

}  // namespace morvane
