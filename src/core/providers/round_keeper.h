#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "async/listener_list.h"
#include "models/round_record.h"
#include "utils/date_time.h"

namespace morvane {

class AchievementsProvider;
class GameProvider;
class KeptRoundService;
class StatisticsProvider;
struct Statistics;

// Keeps the round in progress on disk while it is played, so that quitting, a
// crash or a power cut costs at most the turn that was playing: its record
// (seed, commands, turn) is written again whenever the controller has logged a
// command or a turn has ended. Writes are atomic; one that fails is logged and
// tried again at the next change.
class RoundKeeper {
 public:
  RoundKeeper(GameProvider& game, KeptRoundService& files, std::optional<std::string> daily);
  ~RoundKeeper();
  RoundKeeper(const RoundKeeper&) = delete;
  RoundKeeper& operator=(const RoundKeeper&) = delete;

  // Starts keeping: from now on each change of the round is written. A round
  // being played again in an instant is not kept until it stands where it
  // stood, so this comes after the replay.
  void start();
  // The record as it would be written now.
  RoundRecord record(RoundRecord::Outcome outcome = RoundRecord::Outcome::inProgress) const;
  // The round is over: the kept file goes and the round is kept as a replay.
  // Returns the replay's name, empty when it could not be written.
  std::string finish(RoundRecord::Outcome outcome, LocalDateTime when);
  const std::optional<std::string>& writeError() const { return writeError_; }
  // While held, nothing is written (an undo plays the round again from its
  // start); released, the round as it then stands is written.
  void setHeld(bool held);

 private:
  void update();

  GameProvider& game_;
  KeptRoundService& files_;
  std::optional<std::string> daily_;
  Subscription subscription_;
  bool finished_ = false;
  bool held_ = false;
  // What the last write (or attempt) held.
  std::size_t writtenCommands_ = 0;
  int writtenTurn_ = 0;
  std::optional<std::string> writeError_;
};

// Plays a kept round again out of sight with the profile's stores and ends it
// as the pause screen's "Yes" would: its figures and achievement progress
// count once, and it ends lost and abandoned. Gives the round's figures (for
// its run record). Throws ReplayError when the record does not play.
Statistics abandonKeptRound(const RoundRecord& record, StatisticsProvider& statistics,
                            AchievementsProvider& achievements);

}  // namespace morvane
