#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "models/command.h"
#include "ports/virtual_scheduler.h"

namespace morvane {

class GameProvider;

// A log that does not fit the round it is played on: another seed, or a round
// that was not fresh.
class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plays a round's logged commands (GameProvider::commandLog) again on `game`, a
// fresh round of the same seed whose waits go to `clock`: the clock runs until
// the round stands where it stood when each command came (as many handled
// events and ended waits), the command is issued there, and at the end the
// clock runs until nothing waits. Commands issued while a turn played land at
// the same point of the turn, so the round plays out event for event as it did.
// Throws ReplayError, with the round left where it stands, when the round never
// reaches a command's moment or refuses the command there.
void replayCommands(GameProvider& game, VirtualScheduler& clock,
                    const std::vector<LoggedCommand>& log);

// Initialises `game`, fresh (or reset for a replay), with `seed`, and plays
// `log` on it as replayCommands does: the round stands where it stood when
// the log was taken, once the turn that was playing then has ended. Sounds are
// not played meanwhile. Throws ReplayError as replayCommands does.
void playRoundAgain(GameProvider& game, VirtualScheduler& clock, std::int64_t seed,
                    const std::vector<LoggedCommand>& log);

}  // namespace morvane
