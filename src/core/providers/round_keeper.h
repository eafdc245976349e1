#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "async/listener_list.h"
#include "async/task.h"
#include "models/round_record.h"
#include "models/statistics.h"
#include "services/kept_round_service.h"
#include "utils/date_time.h"

namespace morvane {

class AchievementsProvider;
class GameProvider;
class PlayerSaveProvider;
class StatisticsProvider;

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
  // The round is over: nothing more is written (recordRoundEnd takes over the
  // kept file).
  void stop();
  const std::optional<std::string>& writeError() const { return writeError_; }
  // Writes the round again now, after a failed write (the player's "Try
  // again").
  void retry();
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

// A kept round played again out of sight.
struct PlayedRound {
  int turnNumber = 1;  // the turn it comes back at, as RoundRecord::turnNumber
  bool finished = false;
  bool won = false;
  Statistics figures;  // the round's own
};

// Plays `record`'s log again on a fresh round of its seed, silently, on a
// virtual clock, with `statistics` and `achievements` counting it as the round
// itself did. With `abandon`, a round its log leaves unfinished is then left
// as the pause screen's "Yes" leaves it (lost, abandoned). Throws ReplayError
// when the log does not play to its end.
PlayedRound playKeptRoundAgain(const RoundRecord& record, StatisticsProvider& statistics,
                               AchievementsProvider& achievements, bool abandon);

// How the end of a round reached the disk.
struct RoundEnd {
  std::string replay;  // the replay's name; empty when none could be named
  // The profile on disk counts the round (or there is no profile to count it).
  bool recorded = false;
  // Why the replay could not be written, once recorded.
  std::optional<std::string> replayError;
};

// The end of a round, won, lost or abandoned (`ended.outcome`), whose figures
// the keepers already count (GameMetaProvider::win or lose): merges them into
// the best round, puts its run first in the profile's history and writes the
// profile at once, without save()'s wait. Only once the profile on disk counts
// the round does its kept file go, kept as a replay. Until then the kept file
// says the round has ended and under which replay name its run is recorded, so
// a kill at any moment leaves it counted exactly once: loadKeptRound then
// either finds the run on disk and only completes the retirement, or counts
// the round itself. `files` is null where no rounds are kept.
Task<RoundEnd> recordRoundEnd(RoundRecord ended, Statistics figures, StatisticsProvider& statistics,
                              PlayerSaveProvider& profile, KeptRoundService* files,
                              LocalDateTime when);

// A round whose end could not reach the disk (a full disk): once the profile
// on disk holds its run, its replay is written and its kept file goes. None
// while there is no such round or the profile is not written yet.
std::optional<RoundEnd> completeRoundEnd(KeptRoundService& files,
                                         const PlayerSaveProvider& profile);

// Wires such a round to the profile's later writes, whoever starts them: each
// write first marks the kept file ended again (the disk may take it now), and
// a write that went through completes the round's end. Cancelling the
// subscription unwires it.
Subscription completeRoundEndsOnWrite(PlayerSaveProvider& profile, KeptRoundService& files);

// What the profile's folder holds of a round in progress, once looked at.
struct KeptRoundLoad {
  // A round to continue, its turnNumber the turn it really comes back at.
  std::optional<RoundRecord> playable;
  // A kept round that cannot be used (unreadable, or its log does not play),
  // moved aside byte for byte.
  std::optional<UnreadableRound> unusable;
  // A round that had ended before it was recorded, recorded now.
  std::optional<RoundEnd> recorded;
};

// Reads the kept round and plays it out of sight (with stores of its own, so
// nothing counts) to see that it plays and where it comes back. A round whose
// log ends it, or that had ended and is not yet counted on disk, is recorded
// now with the profile's stores, as recordRoundEnd records a round.
Task<KeptRoundLoad> loadKeptRound(KeptRoundService& files, StatisticsProvider& statistics,
                                  AchievementsProvider& achievements, PlayerSaveProvider& profile,
                                  LocalDateTime when);

}  // namespace morvane
