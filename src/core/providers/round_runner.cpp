#include "providers/round_runner.h"

#include <exception>
#include <stdexcept>

#include "async/spawn.h"

namespace morvane {

RoundRunner::RoundRunner(StatisticsProvider& statistics, AchievementsProvider& achievements,
                         std::optional<std::int64_t> seed, bool silent)
    : scope_(scheduler_),
      meta_(std::make_unique<GameMetaProvider>()),
      game_(std::make_unique<GameProvider>()) {
  meta_->update(&achievements, &statistics);
  game_->update(meta_.get(), &achievements, &statistics);
  game_->setSilent(silent);
  run(game_->initialize(seed));
}

RoundRunner::~RoundRunner() {
  game_->dispose();
  meta_->dispose();
}

void runToEnd(VirtualScheduler& clock, Task<void> task) {
  // Waits go to the current scheduler; with a copy of the round alive beside
  // this one, that must be this round's own while it runs.
  ScopedScheduler scope(clock);
  std::exception_ptr error;
  bool done = false;
  auto wrap = [](Task<void> t, std::exception_ptr& err, bool& d) -> Task<void> {
    try {
      co_await std::move(t);
    } catch (...) {
      err = std::current_exception();
    }
    d = true;
  };
  spawn(wrap(std::move(task), error, done));
  clock.run();
  if (error) std::rethrow_exception(error);
  if (!done) throw std::logic_error("A command never finished");
}

void RoundRunner::run(Task<void> task) { runToEnd(scheduler_, std::move(task)); }

}  // namespace morvane
