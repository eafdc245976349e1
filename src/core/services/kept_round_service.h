#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "models/round_record.h"
#include "ports/file_system.h"
#include "utils/date_time.h"

namespace morvane {

// A kept round that cannot be played on: why, and where its file went
// (`keptAs` is empty when it could not be moved).
struct UnreadableRound {
  std::string reason;
  std::filesystem::path keptAs;
};

// A replay file the player asked for that cannot be played; the message says
// why in the player's words.
class ReplayFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The files of recorded rounds beside the profile: the round in progress, which
// survives quitting, and the replays of finished rounds. Every operation
// blocks; the files are small.
class KeptRoundService {
 public:
  static constexpr std::size_t kReplayCapacity = 100;
  // A round's commands come to a few hundred kilobytes at the very most.
  static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

  // `folder` is the profile's folder (the save file's parent): the round in
  // progress is "round.json" there, replays are "replays/<name>.json" under it.
  KeptRoundService(std::shared_ptr<FileSystem> files, std::filesystem::path folder);

  std::filesystem::path keptRoundPath() const;
  std::filesystem::path replayFolder() const;

  // None, the kept round, or why it cannot be used: unreadable, malformed, or
  // other rules. Such a file is then moved aside ("round.json.unreadable-
  // <stamp>", as the profile is), so that the next round can be kept and the
  // file is never read again. Temporary files of writes a crash cut short go
  // first.
  std::variant<std::monostate, RoundRecord, UnreadableRound> loadKeptRound();
  // Atomic; throws on failure (a full disk) with the path, and
  // std::length_error for a record past kMaxBytes, which could not be read back.
  void keepRound(const RoundRecord& record);
  // No file is fine.
  void forgetKeptRound();

  // Writes a finished round as a new replay file named after `when` and the
  // seed ("20261216-140709-42", then "-2", "-3", ... when that is taken),
  // removes the oldest replays beyond kReplayCapacity (files of other names
  // are left alone), and returns the name, which replayPath takes.
  std::string keepReplay(const RoundRecord& record, LocalDateTime when);
  // The name keepReplay would take now, and the write under a name chosen
  // so (throws on failure), for a round whose name is recorded before its
  // replay is written.
  std::string newReplayName(const RoundRecord& record, LocalDateTime when);
  void keepReplayAs(const std::string& name, const RoundRecord& record);
  // The round whose end is being recorded: until the profile on disk counts
  // it, the kept file may still hold an earlier state of it (a full disk
  // refused the later writes), which must never be offered to continue.
  void noteEnded(RoundRecord ended) { ended_ = std::move(ended); }
  const std::optional<RoundRecord>& endedRound() const { return ended_; }
  void clearEnded() { ended_.reset(); }
  // Whether the kept file holds `ended` or an earlier state of it (its seed,
  // and its commands a beginning of the ended round's), not another round.
  bool keptFileIsOf(const RoundRecord& ended);
  // Before a write of the profile: the round whose end is being recorded is
  // marked ended in the kept file again (the disk may take it now), unless
  // the file has become another round's. Failures are logged.
  void remarkEnded();
  // Moves the kept round aside as loadKeptRound does an unreadable one: for
  // a kept round that reads but does not play.
  UnreadableRound setAsideKeptRound(const std::string& reason);
  // "replays/<name>.json" under the folder. Refuses a name with a folder part,
  // "..", or none at all (std::invalid_argument): the name comes from a file
  // the player may edit.
  std::filesystem::path replayPath(std::string_view name) const;
  // False for a name replayPath refuses.
  bool hasReplay(std::string_view name);
  // Reads any replay or kept-round file (for `morvane --replay FILE` and
  // "Watch"). Throws ReplayFileError with a message for the player: missing,
  // too large, unreadable, not a recording (naming the member), other rules
  // (the RulesMismatchError message).
  RoundRecord readReplay(const std::filesystem::path& file) { return readReplay(*files_, file); }
  // The same through any file system: a file named on the command line needs
  // no profile folder.
  static RoundRecord readReplay(FileSystem& files, const std::filesystem::path& file);

 private:
  std::optional<RoundRecord> ended_;
  std::shared_ptr<FileSystem> files_;
  std::filesystem::path folder_;
};

}  // namespace morvane
