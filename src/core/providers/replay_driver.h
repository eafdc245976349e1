#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "async/task.h"
#include "models/command.h"

namespace morvane {

class GameMetaProvider;
class GameProvider;
class Scheduler;

// Plays a recorded round on the round's own clock, so it can be watched at the
// playback speed: each recorded command is started when the round reaches the
// moment it was issued at (as many handled events and ended waits), so the
// round plays out event for event as it did. A command that came while the
// round was quiet (a purchase, a placement, a king step, the start of a turn)
// comes a short pause after the one before, so the viewer can follow; a
// command that came while a dispatch ran is started at once, where it landed.
class ReplayDriver {
 public:
  // Between two commands of a planning phase, at 1×.
  static constexpr std::int64_t kCommandPauseMs = 500;

  // `clock` is the round's clock (the pauses scale with its playback speed).
  ReplayDriver(GameProvider& game, GameMetaProvider& meta, Scheduler& clock,
               std::vector<LoggedCommand> log);
  ~ReplayDriver();
  ReplayDriver(const ReplayDriver&) = delete;
  ReplayDriver& operator=(const ReplayDriver&) = delete;

  // Starts the next command if it is due. To be called after each resumption
  // of the round's clock and whenever the meta state changes; a paused round
  // waits until it is unpaused.
  void poll();

  // Every command has been started.
  bool done() const { return next_ >= log_.size(); }
  std::size_t commandsStarted() const { return next_; }
  // Why the recording stopped early: the round never reached a command's
  // moment, or refused the command there.
  const std::optional<std::string>& error() const { return error_; }

 private:
  Task<void> pauseThenPoll(std::weak_ptr<bool> alive);

  GameProvider& game_;
  GameMetaProvider& meta_;
  Scheduler& clock_;
  std::vector<LoggedCommand> log_;
  std::size_t next_ = 0;
  bool pausing_ = false;
  bool polling_ = false;
  // The next command has had its pause.
  bool paced_ = false;
  std::optional<std::string> error_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvane
