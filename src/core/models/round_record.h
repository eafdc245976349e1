#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/command.h"
#include "utils/version.h"

namespace morvane {

// A recording made under rules other than this build's: its commands would play
// another round than the one recorded, so it is not played at all.
class RulesMismatchError : public std::runtime_error {
 public:
  RulesMismatchError(std::string version, int rules);
  // What the recording says of itself.
  const std::string& recordedVersion() const { return version_; }
  int recordedRules() const { return rules_; }

 private:
  std::string version_;
  int rules_;
};

// A round as its seed and the commands the player gave it, each at its moment:
// what is kept of the round in progress, and what a replay plays again. Its
// file form is a scenario document with a "recording" member, so that
// `morvane-sim scenario` plays the same file:
//   {"seed": 42,
//    "commands": [{"beginTurn": {}, "at": [19, 41]}, ...],
//    "recording": {"version": "0.1.0", "rules": 1, "turn": 12,
//                  "outcome": "inProgress", "daily": "2026-12-16",
//                  "replay": "20261216-140709-42"}}
// where "at" is [handledEvents, waitsEnded], "daily" is there for a daily
// round only, and "replay" only in a kept round that has ended and is being
// recorded (the name its run record and replay file take).
struct RoundRecord {
  enum class Outcome { inProgress, won, lost, abandoned };
  std::string version;               // the game version that wrote it (informative only)
  int rules = kRulesVersion;         // the rules it was played under
  std::int64_t seed = 0;             // 0 .. Rng::kSeedLimit - 1
  std::optional<std::string> daily;  // "YYYY-MM-DD" (UTC) for a daily round
  int turnNumber = 1;                // the turn the round stands at, 1-based (the menu shows it)
  Outcome outcome = Outcome::inProgress;
  // A kept round that has ended: the name of its replay (see above).
  std::string replay;
  std::vector<LoggedCommand> log;

  // No version string is longer: a longer one is no recording of this game.
  static constexpr std::size_t kMaxVersionLength = 64;

  nlohmann::ordered_json toJson() const;
  // Malformed: throws DocumentReadError naming the member ("commands[3].at").
  // A record of other rules: throws RulesMismatchError, whatever else it holds,
  // since another version may write what this one cannot read. Refuses what
  // no recorded round can hold: a scenario's "state" or "dispatch" (a
  // recording starts from a fresh round and holds the player's commands only),
  // a command without its moment, moments that go backwards, a seed the game
  // never draws, a turn below 1.
  static RoundRecord fromJson(const nlohmann::json& json);

  bool operator==(const RoundRecord&) const = default;
};

// Whether `name` may name a replay file (KeptRoundService::replayPath, a
// finished round's RunRecord::replay): a plain file name of at most
// kMaxReplayNameLength characters, with no folder part and no "..", since it
// comes from files the player may edit.
inline constexpr std::size_t kMaxReplayNameLength = 100;
bool isReplayName(std::string_view name);

// "inProgress", "won", "lost", "abandoned".
const char* toString(RoundRecord::Outcome outcome);

}  // namespace morvane
