#include "ports/playback_scheduler.h"

#include <algorithm>

#include "async/spawn.h"

namespace morvane {

namespace {

// One wait of the round on the platform's scheduler. Made a spawned frame so
// that one stranded by a scheduler that went away is freed with the other
// spawned tasks at shutdown.
detail::Detached resumeLater(Scheduler& base, std::int64_t delayMs,
                             std::weak_ptr<PlaybackScheduler> round, std::coroutine_handle<> h) {
  co_await SleepAwaiter{base, delayMs};
  // Held for the whole resumption: the round's code may drop the last other
  // owner while it runs.
  const std::shared_ptr<PlaybackScheduler> alive = round.lock();
  if (!alive) co_return;
  ScopedScheduler current(*alive);
  h.resume();
  if (alive->afterResume) alive->afterResume();
}

}  // namespace

std::shared_ptr<PlaybackScheduler> PlaybackScheduler::create(Scheduler& base, PlaybackSpeed speed) {
  return std::shared_ptr<PlaybackScheduler>(new PlaybackScheduler(base, speed));
}

std::int64_t PlaybackScheduler::scaled(std::int64_t delayMs, PlaybackSpeed speed) {
  const std::int64_t d = std::max<std::int64_t>(delayMs, 0);
  const auto factor = playbackFactor(speed);
  if (!factor) return 0;
  return (d + *factor / 2) / *factor;
}

void PlaybackScheduler::schedule(std::int64_t delayMs, std::coroutine_handle<> h) {
  if (divert_)
    resumeLater(*divert_, delayMs, weak_from_this(), h);
  else
    resumeLater(base_, scaled(delayMs, speed_), weak_from_this(), h);
}

Scheduler& platformScheduler() {
  Scheduler* s = &currentScheduler();
  while (auto* round = dynamic_cast<PlaybackScheduler*>(s)) s = &round->base();
  return *s;
}

}  // namespace morvane
