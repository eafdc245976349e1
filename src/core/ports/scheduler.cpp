/*
 * Keeps one process-wide pointer to the current scheduler. A ScopedScheduler swaps it and puts the
 * earlier one back, so nested scopes must end in reverse order.
 */
#include "ports/scheduler.h"

#include <stdexcept>

namespace morvane {

namespace {
Scheduler* g_current = nullptr;
}

Scheduler& currentScheduler() {
  if (!g_current) throw std::logic_error("No scheduler installed");
  return *g_current;
}

void setCurrentScheduler(Scheduler* scheduler) { g_current = scheduler; }

ScopedScheduler::ScopedScheduler(Scheduler& s) : previous_(g_current) { g_current = &s; }
ScopedScheduler::~ScopedScheduler() { g_current = previous_; }

Scheduler* currentSchedulerOrNullPtr() { return g_current; }

}  // namespace morvane
