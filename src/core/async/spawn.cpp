/*
 * Tracks spawned coroutine frames in a doubly linked list, one per thread, and reports the errors
 * that end them. A promise links itself in when constructed and out when destroyed, whether its
 * frame ran to the end or was dropped early, so nothing else has to maintain the list or the
 * count.
 */
#include "async/spawn.h"

#include <cstdio>
#include <stdexcept>

namespace morvane {
namespace detail {

namespace {
thread_local Detached::promise_type* g_head = nullptr;
thread_local std::size_t g_count = 0;
SpawnErrorReport g_report = nullptr;

void report(std::string_view message, const std::string& origin) {
  if (g_report) {
    g_report(message, origin);
  } else {
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", origin.c_str(), static_cast<int>(message.size()),
                 message.data());
  }
}
}  // namespace

Detached::promise_type::promise_type() {
  next = g_head;
  if (g_head) g_head->prev = this;
  g_head = this;
  ++g_count;
}

Detached::promise_type::~promise_type() {
  if (prev)
    prev->next = next;
  else
    g_head = next;
  if (next) next->prev = prev;
  --g_count;
}

void logSpawnError(const std::string& origin, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    report(std::string("Unhandled error: ") + e.what(), origin);
  } catch (...) {
    report("Unhandled error of unknown type", origin);
  }
}

}  // namespace detail

void setSpawnErrorReport(SpawnErrorReport report) { detail::g_report = report; }

std::size_t spawnedTaskCount() { return detail::g_count; }

void destroySpawnedTasks() {
  while (detail::g_head) {
    // The head is read afresh on each pass, because the node just destroyed can no longer be
    // followed.
    auto h = std::coroutine_handle<detail::Detached::promise_type>::from_promise(*detail::g_head);
    h.destroy();  // the promise's destructor unlinks it
  }
}

}  // namespace morvane
