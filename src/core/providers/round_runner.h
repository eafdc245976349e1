#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/virtual_scheduler.h"
#include "providers/achievements_provider.h"
#include "providers/game_meta_provider.h"
#include "providers/game_provider.h"
#include "providers/statistics_provider.h"

namespace morvane {

// Runs `task`, and everything it started, on `clock` until nothing waits
// (the clock is the current one meanwhile); rethrows the task's error, and
// throws std::logic_error when the task never finished.
void runToEnd(VirtualScheduler& clock, Task<void> task);

// One round on the virtual clock with its keepers, driven command by command:
// each command runs to completion, with everything it started, before the next.
// Several rounds may be alive at once (the look-ahead plays on copies); each
// runs on its own clock.
class RoundRunner {
 public:
  // `silent`: a round played out of sight (a look-ahead's copy) makes no
  // sound, from its first shop on.
  RoundRunner(StatisticsProvider& statistics, AchievementsProvider& achievements,
              std::optional<std::int64_t> seed, bool silent = false);
  ~RoundRunner();

  GameProvider& game() { return *game_; }
  GameMetaProvider& meta() { return *meta_; }
  GameState& state() { return game_->gameState(); }
  VirtualScheduler& scheduler() { return scheduler_; }

  // Runs the task and everything it started; rethrows its error.
  void run(Task<void> task);
  // Issues the command through the controller and runs it, and everything it
  // started, to completion when the controller accepts it; false (and nothing
  // issued) otherwise.
  bool issue(const Command& command) {
    if (!game_->canIssue(command)) return false;
    run(game_->issue(command));
    return true;
  }
  void settle() {
    ScopedScheduler scope(scheduler_);
    scheduler_.run();
  }

 private:
  VirtualScheduler scheduler_;
  ScopedScheduler scope_;
  std::unique_ptr<GameMetaProvider> meta_;
  std::unique_ptr<GameProvider> game_;
};

}  // namespace morvane
