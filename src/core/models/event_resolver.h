#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>

#include "models/events.h"

namespace morvane {

// Offers events to rules, which are stateless (hooks are const). Each kind has a
// hook named after it; a hook returns the event to continue with: the same one
// (maybe with events attached), or a replacement that every later resolver sees
// instead. Defaults return the event unchanged.
template <class C>
class EventResolver {
 public:
  EventResolver() { takingEvery_.fetch_add(1, std::memory_order_relaxed); }
  EventResolver(const EventResolver& other) : hooked_(other.hooked_), narrowed_(other.narrowed_) {
    if (!narrowed_) takingEvery_.fetch_add(1, std::memory_order_relaxed);
  }
  EventResolver& operator=(const EventResolver& other) {
    if (narrowed_ != other.narrowed_)
      takingEvery_.fetch_add(narrowed_ ? 1 : -1, std::memory_order_relaxed);
    hooked_ = other.hooked_;
    narrowed_ = other.narrowed_;
    return *this;
  }
  virtual ~EventResolver() {
    if (!narrowed_) takingEvery_.fetch_sub(1, std::memory_order_relaxed);
  }

  // Whether `resolveEvent` may do anything with an event of `kind`. Most rules
  // hook one or two kinds, and the pipeline asks this before every offer, so a
  // board full of pieces costs little for the events nobody hooks.
  bool mayResolve(EventKind kind) const { return hooked_.contains(kind); }

  // The kinds that some resolver of this context, alive now or earlier, may
  // resolve: every kind while one that takes them all is alive. The board's
  // rules are resolvers of a piece or of an applied effect, and most event
  // kinds are hooked by no rule at all, so the pipeline asks this once per
  // event and skips the walk over the board for the others. Kept for the
  // whole process rather than per board: it can never be narrower than what
  // stands on any board, whatever added or changed pieces and effects.
  static EventKindSet kindsAnyMayResolve() {
    if (takingEvery_.load(std::memory_order_relaxed) > 0) return EventKindSet::all();
    return EventKindSet::fromBits(hookedByAny_.load(std::memory_order_relaxed));
  }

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

  // The kinds whose hooks `Self` (or a base between it and this class)
  // overrides; every kind when it overrides `resolveEvent` itself. Read from the
  // member types, so it cannot drift from the hooks written.
  template <class Self>
  static constexpr EventKindSet hookedKindsOf() {
    if constexpr (!std::is_same_v<decltype(&Self::resolveEvent),
                                  decltype(&EventResolver::resolveEvent)>) {
      return EventKindSet::all();
    } else {
      EventKindSet kinds;
#define MORVANE_HOOKED_KIND(Name)                                           \
  if constexpr (!std::is_same_v<decltype(&Self::resolve##Name),             \
                                decltype(&EventResolver::resolve##Name)>) { \
    kinds.add(EventKind::Name);                                             \
  }
      MORVANE_EVENT_KINDS(MORVANE_HOOKED_KIND)
#undef MORVANE_HOOKED_KIND
      return kinds;
    }
  }

 protected:
  // Called by a kind's constructor with its own class: events of other kinds
  // are not offered to it. A kind that does not call it is offered every event.
  template <class Self>
  void offerOnlyHookedKinds() {
    hooked_ = hookedKindsOf<Self>();
    hookedByAny_.fetch_or(hooked_.bits(), std::memory_order_relaxed);
    if (!narrowed_) takingEvery_.fetch_sub(1, std::memory_order_relaxed);
    narrowed_ = true;
  }

 private:
  EventKindSet hooked_ = EventKindSet::all();
  bool narrowed_ = false;
  // Per context: resolvers alive that take every kind, and the union of the
  // kinds of those that narrowed theirs (it only grows).
  static inline constinit std::atomic<std::int64_t> takingEvery_{0};
  static inline constinit std::atomic<std::uint64_t> hookedByAny_{0};
};

// Applies events to a context. Each kind has a method named after it; defaults
// do nothing. Applying never waits: a handler that must let time pass before an
// event takes effect says how long in `pauseBeforeMs`, and the pipeline waits.
template <class C>
class EventHandler {
 public:
  virtual ~EventHandler() = default;

  // How long the pipeline waits before `handleEvent` applies `event`.
  virtual std::int64_t pauseBeforeMs(const Event& event) const {
    (void)event;
    return 0;
  }

  // Calls the method of the event's kind.
  virtual void handleEvent(const Event& event, C& context) {
    switch (event.kind()) {
#define MORVANE_HANDLE_CASE(Name) \
  case EventKind::Name:           \
    return handle##Name(static_cast<const Name&>(event), context);
      MORVANE_EVENT_KINDS(MORVANE_HANDLE_CASE)
#undef MORVANE_HANDLE_CASE
    }
  }

#define MORVANE_HANDLE_HOOK(Name)                            \
  virtual void handle##Name(const Name& event, C& context) { \
    (void)event;                                             \
    (void)context;                                           \
  }
  MORVANE_EVENT_KINDS(MORVANE_HANDLE_HOOK)
#undef MORVANE_HANDLE_HOOK
};

}  // namespace morvane
