#pragma once

#include <vector>

#include "async/task.h"

namespace morvane {

// Starts every task at once and completes when the last of them has, so
// independent waits overlap instead of adding up. A failing task does not stop
// the others: once all have ended, the first failure in the order the tasks
// were given is rethrown. With no tasks it completes at once.
Task<void> whenAll(std::vector<Task<void>> tasks);

}  // namespace morvane
