/*
 * Stores the round in progress and the replays of finished rounds as JSON files through a
 * FileSystem. Writes go through textOf, which refuses a text larger than the reads accept. A file
 * that fails to read or parse is treated by its use: loadKeptRound moves it aside, keptFileIsOf
 * answers no, and readReplay turns the known failures into a message for the player. remarkEnded
 * acts only between noteEnded and clearEnded, and only when the noted round carries a replay name.
 */
#include "services/kept_round_service.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "models/document_read.h"
#include "utils/logger.h"

namespace morvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLogName = "KeptRoundService";
constexpr std::string_view kExtension = ".json";

// The scenario document's form with one command a line: a recording is long,
// and people read it and run it through the simulator.
std::string textOf(const RoundRecord& record) {
  // Members are looked up by name in a const object, which cannot add a missing one, so toJson has
  // to supply "seed", "commands" and "recording".
  const nlohmann::ordered_json json = record.toJson();
  std::string text = "{\n  \"seed\": " + json["seed"].dump() + ",\n  \"commands\": [";
  const auto& commands = json["commands"];
  for (std::size_t i = 0; i < commands.size(); ++i) {
    // The comma goes in front of every command but the first, so none trails the last, which JSON
    // would not allow.
    text += (i ? ",\n    " : "\n    ") + commands[i].dump();
  }
  text += commands.empty() ? "]" : "\n  ]";
  text += ",\n  \"recording\": " + json["recording"].dump() + "\n}\n";
  // Checked before anything is written, so a record that is too large leaves the existing file as
  // it was.
  if (text.size() > KeptRoundService::kMaxBytes) {
    throw std::length_error("The round's record is larger than " +
                            std::to_string(KeptRoundService::kMaxBytes) +
                            " bytes and could not be read back");
  }
  return text;
}

bool allDigits(std::string_view text) {
  // An empty part is refused, so a name ending in a dash, such as "20261216-140709-", does not
  // count as a replay.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `file` is named as keepReplay names replays: "YYYYMMDD-HHMMSS-<seed>"
// with an optional "-<n>", then ".json". Only those count towards the
// capacity, and only those are ever removed.
bool isKeptReplayName(const fs::path& file) {
  std::string name = file.filename().string();
  // Also refuses a bare ".json", and keeps the subtraction after it from going below zero.
  if (name.size() <= kExtension.size() ||
      name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0) {
    return false;
  }
  name.resize(name.size() - kExtension.size());
  std::vector<std::string_view> parts;
  std::string_view rest = name;
  // Splits at each dash: "20261216-140709-42-2" gives parts of 8, 6, 2 and 1 characters, while a
  // name without dashes gives one part and is refused.
  for (std::size_t dash; (dash = rest.find('-')) != std::string_view::npos;) {
    parts.push_back(rest.substr(0, dash));
    rest.remove_prefix(dash + 1);
  }
  parts.push_back(rest);
  if (parts.size() != 3 && parts.size() != 4) return false;
  return parts[0].size() == 8 && parts[1].size() == 6 &&
         std::all_of(parts.begin(), parts.end(), allDigits);
}

}  // namespace

KeptRoundService::KeptRoundService(std::shared_ptr<FileSystem> files, fs::path folder)
    : files_(std::move(files)), folder_(std::move(folder)) {
  // Tests the member because the parameter has been moved from by now.
  if (!files_) throw std::invalid_argument("KeptRoundService needs a file system");
}

fs::path KeptRoundService::keptRoundPath() const { return folder_ / "round.json"; }

fs::path KeptRoundService::replayFolder() const { return folder_ / "replays"; }

std::variant<std::monostate, RoundRecord, UnreadableRound> KeptRoundService::loadKeptRound() {
  const fs::path file = keptRoundPath();
  // Has its own try because leftover temporary files are no reason to withhold a round that can be
  // read.
  try {
    files_->removeStaleTemporaryFiles(file);
  } catch (const std::exception& e) {
    Logger::log(
        std::string("Could not remove stale temporary files of the kept round: ") + e.what(),
        kLogName);
  }
  if (!files_->exists(file)) return std::monostate{};

  std::string reason;
  // Success returns from inside the try, so the lines after the handlers run only for a file that
  // cannot be used. The specific handlers stand before std::exception, which would otherwise take
  // their cases.
  try {
    return RoundRecord::fromJson(nlohmann::json::parse(files_->readFile(file, kMaxBytes)));
  } catch (const nlohmann::json::parse_error& e) {
    reason = std::string("not JSON: ") + e.what();
  } catch (const nlohmann::json::out_of_range&) {
    reason = "a number in it is too large to read";
  } catch (const DocumentReadError& e) {
    reason = std::string("not a recording: ") + e.what();
  } catch (const std::exception& e) {
    // Other rules (RulesMismatchError), too large, or not readable at all.
    reason = e.what();
  }
  return setAsideKeptRound(reason);
}

bool KeptRoundService::keptFileIsOf(const RoundRecord& ended) {
  try {
    const fs::path file = keptRoundPath();
    if (!files_->exists(file)) return false;
    const RoundRecord kept =
        RoundRecord::fromJson(nlohmann::json::parse(files_->readFile(file, kMaxBytes)));
    // The length test must come first: std::equal is given no end for the second log and would
    // read past it if the kept one were longer. A kept log of 3 commands is compared with the
    // first 3 of an ended log of 5.
    return kept.seed == ended.seed && kept.log.size() <= ended.log.size() &&
           std::equal(kept.log.begin(), kept.log.end(), ended.log.begin());
  } catch (const std::exception&) {
    return false;
  }
}

void KeptRoundService::remarkEnded() {
  if (!ended_ || ended_->replay.empty()) return;
  try {
    // A missing file is written anew. One that exists but cannot be read also makes keptFileIsOf
    // false, so it is left alone.
    if (files_->exists(keptRoundPath()) && !keptFileIsOf(*ended_)) return;
    keepRound(*ended_);
  } catch (const std::exception& e) {
    Logger::log(std::string("The ended round could not be marked as ended: ") + e.what(), kLogName);
  }
}

void KeptRoundService::keepRound(const RoundRecord& record) {
  files_->writeFileAtomically(keptRoundPath(), textOf(record));
}

void KeptRoundService::forgetKeptRound() { files_->removeFile(keptRoundPath()); }

// Reserves nothing: until a file is written under the name, a second call with the same time and
// seed returns the same one.
std::string KeptRoundService::newReplayName(const RoundRecord& record, LocalDateTime when) {
  const std::string base = fileStamp(when) + "-" + std::to_string(record.seed);
  std::string name = base;
  for (int n = 2; files_->exists(replayPath(name)); ++n) name = base + "-" + std::to_string(n);
  return name;
}

std::string KeptRoundService::keepReplay(const RoundRecord& record, LocalDateTime when) {
  const std::string name = newReplayName(record, when);
  keepReplayAs(name, record);
  return name;
}

void KeptRoundService::keepReplayAs(const std::string& name, const RoundRecord& record) {
  // A copy, so the caller's record keeps the name it may still need for marking the kept round.
  RoundRecord replay = record;
  // The name belongs to the kept round being recorded, not to the replay.
  replay.replay.clear();
  // A failure here reaches the caller, whereas the clearing of old replays below only logs, since
  // the new replay is already stored.
  files_->writeFileAtomically(replayPath(name), textOf(replay));

  // The stamps sort by time; the one just written stays whatever the clock did.
  try {
    const fs::path written = replayPath(name);
    std::vector<fs::path> others;
    for (const fs::path& file : files_->listFiles(replayFolder())) {
      if (file != written && isKeptReplayName(file)) others.push_back(file);
    }
    // `others` leaves out the file just written, so 99 others already make a full 100. With 100
    // others, the loop starts at index 99 and removes one.
    if (others.size() >= kReplayCapacity) {
      // Newest first, as the names begin with the date and time in digits of fixed width; the
      // files to remove gather at the end.
      std::sort(others.begin(), others.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() > b.filename().string();
      });
      for (std::size_t i = kReplayCapacity - 1; i < others.size(); ++i) {
        files_->removeFile(others[i]);
      }
    }
  } catch (const std::exception& e) {
    // The replay is kept; the old ones go next time.
    Logger::log(std::string("Could not remove old replays: ") + e.what(), kLogName);
  }
}

UnreadableRound KeptRoundService::setAsideKeptRound(const std::string& reason) {
  UnreadableRound unusable{reason, {}};
  try {
    // keptAs is set only once the move has succeeded, so an empty path tells the caller that the
    // file is still in place.
    unusable.keptAs = keepUnreadableFile(*files_, keptRoundPath(), fileStamp(localNow()));
    Logger::log("Kept an unusable round in progress as " + unusable.keptAs.string() + ": " + reason,
                kLogName);
  } catch (const std::exception& e) {
    // The next keepRound replaces it; until then it is reported again.
    Logger::log("Could not keep an unusable round in progress aside (" + std::string(e.what()) +
                    "): " + reason,
                kLogName);
  }
  return unusable;
}

fs::path KeptRoundService::replayPath(std::string_view name) const {
  // Every path to a replay is made here, so writing, looking up and choosing names all pass this
  // check.
  if (!isReplayName(name)) {
    // The quoted name is cut to the length limit so that an overlong one cannot swell the message.
    throw std::invalid_argument("\"" + std::string(name.substr(0, kMaxReplayNameLength)) +
                                "\" is not the name of a replay");
  }
  return replayFolder() / (std::string(name) + std::string(kExtension));
}

// Only the refusal of a name becomes false; other exceptions from the file system pass through to
// the caller.
bool KeptRoundService::hasReplay(std::string_view name) {
  try {
    return files_->exists(replayPath(name));
  } catch (const std::invalid_argument&) {
    return false;
  }
}

RoundRecord KeptRoundService::readReplay(FileSystem& files, const fs::path& file) {
  const std::string shown = file.string();
  if (!files.exists(file)) throw ReplayFileError("There is no replay file " + shown);
  std::string text;
  // Reading and parsing have separate try blocks so that the player learns whether the file or its
  // content is at fault. std::length_error comes first because it is a std::exception too.
  try {
    text = files.readFile(file, kMaxBytes);
  } catch (const std::length_error&) {
    throw ReplayFileError(shown + " is larger than any recorded round (" +
                          std::to_string(kMaxBytes / (1024 * 1024)) + " MiB)");
  } catch (const std::exception& e) {
    throw ReplayFileError(shown + " cannot be read: " + e.what());
  }
  // There is no general handler here: an exception of another kind leaves as it is, not as a
  // ReplayFileError.
  try {
    return RoundRecord::fromJson(nlohmann::json::parse(text));
  } catch (const nlohmann::json::parse_error&) {
    throw ReplayFileError(shown + " is not a recorded round: it is not a JSON document");
  } catch (const nlohmann::json::out_of_range&) {
    throw ReplayFileError(shown + " is not a recorded round: a number in it is too large to read");
  } catch (const DocumentReadError& e) {
    throw ReplayFileError(shown + " is not a recorded round (" + e.what() + ")");
  } catch (const RulesMismatchError& e) {
    throw ReplayFileError(e.what());
  }
}

}  // namespace morvane
