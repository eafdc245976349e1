#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "enums/playback_speed.h"
#include "ports/scheduler.h"

namespace morvane {

// A round's clock: the platform's scheduler with the round's waits shortened by
// the playback speed. A wait of d ms takes d / 2 at 2× and d / 4 at 4× (on the
// platform's clock, rounded up to the millisecond), nothing at `skip`; at 1× it
// is passed on unchanged.
// Every wait still goes through the platform's scheduler, so waits resume in
// the order they would at 1×, and a change of speed holds from the next wait
// on: a wait already running ends when it was due.
//
// The round keeps its own timeline: a wait that the round's code starts while
// resumed from one of its waits counts from when that wait was due, not from
// when it was resumed. So whatever held the thread up meanwhile (a frame being
// drawn, a slow event) is taken out of the next wait rather than added to the
// turn: at 4× a wait of 12.5 ms is shorter than a frame of a slow machine,
// and the turn still takes a quarter of its time at 1×. Times are kept in
// microseconds, so 12.5 ms waits do not add up to 13 ms ones. A hold-up longer
// than kMaxCatchUpMs (the window dragged, the machine busy) is not caught up
// beyond that, so the round does not rush through a burst of events after it.
//
// The round's controller captures its scheduler when it is made, and the
// services it calls wait on the current one; so while a coroutine it resumed
// runs, this scheduler is the current one. Waits that pace the player rather
// than the round take platformScheduler() instead.
//
// Shared ownership: a wait pending on the platform's scheduler holds it weakly,
// and once it is gone its waits are never resumed, as with any scheduler.
class PlaybackScheduler final : public Scheduler,
                                public std::enable_shared_from_this<PlaybackScheduler> {
 public:
  static std::shared_ptr<PlaybackScheduler> create(Scheduler& base,
                                                   PlaybackSpeed speed = PlaybackSpeed::x1);

  std::int64_t now() const override { return base_.now(); }
  void schedule(std::int64_t delayMs, std::coroutine_handle<> h) override;

  PlaybackSpeed speed() const { return speed_; }
  void setSpeed(PlaybackSpeed speed) { speed_ = speed; }
  Scheduler& base() const { return base_; }

  // While set, the round's waits go to `clock`, unscaled, instead of the
  // platform's scheduler: a round played again in an instant (a continued
  // round, an undo) runs on a virtual clock, and then goes on at the
  // player's pace. Switch only while nothing of the round waits.
  void divertTo(Scheduler* clock) { divert_ = clock; }
  bool diverted() const { return divert_ != nullptr; }

  // Called after each resumption of the round's code on this clock, once it
  // has run as far as it goes: the moments a recorded command may come at.
  std::function<void()> afterResume;

  // How long a wait of `delayMs` lasts at `speed`, in microseconds.
  static std::int64_t scaledMicroseconds(std::int64_t delayMs, PlaybackSpeed speed);

  static constexpr std::int64_t kMaxCatchUpMs = 250;

 private:
  PlaybackScheduler(Scheduler& base, PlaybackSpeed speed) : base_(base), speed_(speed) {}

  friend struct PlaybackResumption;

  Scheduler& base_;
  PlaybackSpeed speed_;
  Scheduler* divert_ = nullptr;
  // While one of this clock's waits is being resumed: when it was due, in
  // microseconds of the platform's clock.
  std::int64_t resumingDueUs_ = -1;
};

// The current scheduler without any round's playback speed: for waits that
// keep their length at every speed even when the round's code starts them
// (a note that stays up long enough to be read).
Scheduler& platformScheduler();

}  // namespace morvane
