#include "providers/command_replay.h"

#include <exception>
#include <memory>
#include <string>

#include "async/spawn.h"
#include "providers/game_provider.h"
#include "services/audio_service.h"

namespace morvane {

namespace {

std::string describe(std::size_t index, const LoggedCommand& entry) {
  return "command " + std::to_string(index) + " " + entry.command.toJson().dump() + " (after " +
         std::to_string(entry.handledEvents) + " handled events and " +
         std::to_string(entry.waitsEnded) + " waits)";
}

// A command's task, whose error the replay reports instead of the log line a
// spawned task's error gets. The task may outlive a replay that gave up.
Task<void> watched(Task<void> task, std::shared_ptr<std::exception_ptr> error) {
  try {
    co_await std::move(task);
  } catch (...) {
    if (!*error) *error = std::current_exception();
  }
}

}  // namespace

void replayCommands(GameProvider& game, VirtualScheduler& clock,
                    const std::vector<LoggedCommand>& log) {
  ScopedScheduler scope(clock);
  auto error = std::make_shared<std::exception_ptr>();
  auto rethrow = [&] {
    if (*error) std::rethrow_exception(*error);
  };
  for (std::size_t i = 0; i < log.size(); ++i) {
    const LoggedCommand& entry = log[i];
    // Each step of the clock ends at most one of the round's waits, so the
    // count stops exactly at the logged one if the round gets there at all.
    clock.runUntil([&] { return *error || game.waitsEnded() >= entry.waitsEnded; });
    rethrow();
    if (game.waitsEnded() != entry.waitsEnded || game.handledEventCount() != entry.handledEvents) {
      throw ReplayError("The round never reaches " + describe(i, entry) + ": it stands after " +
                        std::to_string(game.handledEventCount()) + " handled events and " +
                        std::to_string(game.waitsEnded()) + " waits");
    }
    // The game starts a command only once the one before it has been carried
    // out; a log that has two at once was not made by this game's rules.
    if (game.commandInFlight())
      throw ReplayError("The round refuses " + describe(i, entry) +
                        ": the command before it is still being carried out");
    if (const auto why = game.refusal(entry.command))
      throw ReplayError("The round refuses " + describe(i, entry) + ": " + *why);
    spawn(watched(game.issue(entry.command), error), "replayCommands");
  }
  clock.run();
  rethrow();
}

void playRoundAgain(GameProvider& game, VirtualScheduler& clock, std::int64_t seed,
                    const std::vector<LoggedCommand>& log) {
  AudioService::Silence quiet(AudioService::instance());
  ScopedScheduler scope(clock);
  auto error = std::make_shared<std::exception_ptr>();
  spawn(watched(game.initialize(seed), error), "playRoundAgain");
  clock.run();
  if (*error) std::rethrow_exception(*error);
  replayCommands(game, clock, log);
}

}  // namespace morvane
