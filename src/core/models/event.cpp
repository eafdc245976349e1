/*
 * Gives event kinds their names and works on an event's attached lists, where pre-events come
 * before post-events and events are matched by pointer.
 */
#include "models/event.h"

#include <algorithm>
#include <stdexcept>

namespace morvane {

std::string_view eventClassName(EventKind kind) {
  switch (kind) {
#define MORVANE_EVENT_NAME(Name) \
  case EventKind::Name:          \
    return #Name;
    MORVANE_EVENT_KINDS(MORVANE_EVENT_NAME)
#undef MORVANE_EVENT_NAME
  }
  // Reached only by a value outside the enumeration, as the list makes a case for each kind.
  return "Event";
}

EventList Event::subEvents() const {
  EventList all;
  all.reserve(pre_.size() + post_.size());
  all.insert(all.end(), pre_.begin(), pre_.end());
  all.insert(all.end(), post_.begin(), post_.end());
  return all;
}

EventPtr Event::replaceSubEvent(const EventPtr& old, EventPtr replacement) {
  for (auto* list : {&pre_, &post_}) {
    auto it = std::find(list->begin(), list->end(), old);
    // Only the first match is overwritten, in its own place, so the order of the list stays.
    if (it != list->end()) {
      *it = replacement;
      return replacement;
    }
  }
  throw std::logic_error("replaceSubEvent: the event is not a sub-event of " +
                         std::string(className()));
}

}  // namespace morvane
