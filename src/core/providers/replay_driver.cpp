/*
 * Steps through a command log by comparing the round's two counters with those of the next entry.
 * poll returns while the moment is still ahead, starts each command that is due, or spawns a pause
 * that polls again when it ends. An error stops the replay for good.
 */
#include "providers/replay_driver.h"

#include "async/spawn.h"
#include "ports/scheduler.h"
#include "providers/game_meta_provider.h"
#include "providers/game_provider.h"

namespace morvane {

ReplayDriver::ReplayDriver(GameProvider& game, GameMetaProvider& meta, Scheduler& clock,
                           std::vector<LoggedCommand> log)
    : game_(game), meta_(meta), clock_(clock), log_(std::move(log)) {}

ReplayDriver::~ReplayDriver() = default;

void ReplayDriver::poll() {
  // Starting a command notifies the round's observers, which may poll again
  // before the command is counted as started.
  if (polling_) return;
  polling_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{polling_};
  while (!pausing_ && !error_ && next_ < log_.size()) {
    const LoggedCommand& entry = log_[next_];
    const std::uint64_t waits = game_.waitsEnded();
    const std::uint64_t handled = game_.handledEventCount();
    // Ended waits are compared first, then handled events. For an entry at 2 waits and 5 events, 2
    // and 4 returns to wait, 2 and 5 goes on, 2 and 6 is an error.
    if (waits < entry.waitsEnded || (waits == entry.waitsEnded && handled < entry.handledEvents))
      return;
    if (waits != entry.waitsEnded || handled != entry.handledEvents) {
      error_ = "The round went past the moment of command " + std::to_string(next_) + " " +
               entry.command.toJson().dump();
      return;
    }
    if (meta_.finished() || meta_.state() == GameMetaState::paused) return;
    if (game_.runningCount() == 0 && !paced_) {
      // Nothing of the round runs now, so a pause changes none of its moments.
      pausing_ = true;
      spawn(pauseThenPoll(alive_), "ReplayDriver");
      return;
    }
    const Command command = entry.command;
    // Counted before it starts, so observers notified meanwhile see it as started; a refusal takes
    // the count back, which keeps done() false.
    ++next_;
    paced_ = false;
    if (!game_.startRecorded(command)) {
      --next_;
      error_ = "The round refuses command " + std::to_string(next_) + " " + command.toJson().dump();
      return;
    }
  }
}

Task<void> ReplayDriver::pauseThenPoll(std::weak_ptr<bool> alive) {
  co_await SleepAwaiter{clock_, kCommandPauseMs};
  // The driver may have been destroyed during the pause, so no member is touched before this
  // check.
  if (alive.expired()) co_return;
  pausing_ = false;
  paced_ = true;
  poll();
}

}  // namespace morvane
