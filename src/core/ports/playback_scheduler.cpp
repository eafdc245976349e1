#include "ports/playback_scheduler.h"

#include <algorithm>

#include "async/spawn.h"

namespace morvane {

// Marks the resumption of a wait due at `dueUs` for the waits it starts, and
// puts back the outer mark after, in case the resumed code runs a platform
// loop that resumes another of the round's waits inside this one.
struct PlaybackResumption {
  PlaybackResumption(PlaybackScheduler& round, std::int64_t dueUs)
      : round_(round), outer_(round.resumingDueUs_) {
    round_.resumingDueUs_ = dueUs;
  }
  ~PlaybackResumption() { round_.resumingDueUs_ = outer_; }
  PlaybackResumption(const PlaybackResumption&) = delete;
  PlaybackResumption& operator=(const PlaybackResumption&) = delete;

 private:
  PlaybackScheduler& round_;
  std::int64_t outer_;
};

namespace {

// One wait of the round on the platform's scheduler. Made a spawned frame so
// that one stranded by a scheduler that went away is freed with the other
// spawned tasks at shutdown. `dueUs` is negative for a diverted wait, which
// keeps no timeline.
detail::Detached resumeLater(Scheduler& base, std::int64_t delayMs,
                             std::weak_ptr<PlaybackScheduler> round, std::coroutine_handle<> h,
                             std::int64_t dueUs) {
  co_await SleepAwaiter{base, delayMs};
  // Held for the whole resumption: the round's code may drop the last other
  // owner while it runs.
  const std::shared_ptr<PlaybackScheduler> alive = round.lock();
  if (!alive) co_return;
  ScopedScheduler current(*alive);
  {
    PlaybackResumption resuming(*alive, dueUs);
    h.resume();
  }
  if (alive->afterResume) alive->afterResume();
}

}  // namespace

std::shared_ptr<PlaybackScheduler> PlaybackScheduler::create(Scheduler& base, PlaybackSpeed speed) {
  return std::shared_ptr<PlaybackScheduler>(new PlaybackScheduler(base, speed));
}

std::int64_t PlaybackScheduler::scaledMicroseconds(std::int64_t delayMs, PlaybackSpeed speed) {
  const std::int64_t d = std::max<std::int64_t>(delayMs, 0);
  const auto factor = playbackFactor(speed);
  if (!factor) return 0;
  return d * 1000 / *factor;
}

void PlaybackScheduler::schedule(std::int64_t delayMs, std::coroutine_handle<> h) {
  if (divert_) {
    resumeLater(*divert_, delayMs, weak_from_this(), h, -1);
    return;
  }
  const std::int64_t nowUs = base_.now() * 1000;
  std::int64_t originUs = nowUs;
  if (resumingDueUs_ >= 0)
    originUs = std::clamp(resumingDueUs_, nowUs - kMaxCatchUpMs * 1000, nowUs);
  const std::int64_t dueUs = originUs + scaledMicroseconds(delayMs, speed_);
  // The platform's timers count whole milliseconds: round up, never early.
  const std::int64_t waitMs = std::max<std::int64_t>((dueUs - nowUs + 999) / 1000, 0);
  resumeLater(base_, waitMs, weak_from_this(), h, dueUs);
}

Scheduler& platformScheduler() {
  Scheduler* s = &currentScheduler();
  while (auto* round = dynamic_cast<PlaybackScheduler*>(s)) s = &round->base();
  return *s;
}

}  // namespace morvane
