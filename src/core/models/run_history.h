#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/statistics.h"
#include "utils/date_time.h"

namespace morvane {

// One finished round as the profile remembers it.
struct RunRecord {
  LocalDateTime date;
  std::int64_t seed = 0;
  bool won = false;
  // Left from the pause screen before it was decided; never also won.
  bool abandoned = false;
  std::int64_t turnsSurvived = 0;
  std::int64_t piecesKilled = 0;
  // The player piece kind that was added to the board or acted most often;
  // empty when the round used none.
  std::string favoritePiece;
  // The day of a daily round, "YYYY-MM-DD"; none for any other round.
  std::optional<std::string> daily;
  // The name of the round's replay file (KeptRoundService::replayPath); empty
  // when none was kept.
  std::string replay;

  // The record of a round that has just ended with `round` as its statistics.
  // Of kinds used equally often, the one the round used first is the favourite.
  static RunRecord ofRound(const Statistics& round, std::int64_t seed, bool won, LocalDateTime date,
                           bool abandoned = false);

  // {"date", "seed", "won", "turnsSurvived", "piecesKilled", "favoritePiece"},
  // the piece null when there is none, then "abandoned": true for an abandoned
  // round only (profiles from before it was kept read as not abandoned), then
  // "daily" and "replay" only when set (profiles from before read as neither).
  nlohmann::ordered_json toJson() const;
  // Every member is required and checked (a seed the rounds cannot have, a
  // negative count, a day that is no date, a replay name with a folder part).
  // Throws JsonReadError naming the member at fault.
  static RunRecord fromJson(const nlohmann::ordered_json& json);

  bool operator==(const RunRecord&) const = default;
};

// The latest finished rounds, newest first.
class RunHistory {
 public:
  // Enough to look back over many sessions, small enough to list on one screen.
  static constexpr std::size_t kCapacity = 100;

  // Puts `record` first; past the capacity the oldest record goes.
  void add(RunRecord record);

  const std::vector<RunRecord>& records() const { return records_; }
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }

  // The records as an array, newest first.
  nlohmann::ordered_json toJson() const;

  struct Read;
  // Keeps every record it can read and says why it left out the others, so a
  // broken entry costs that entry only, never the profile around it.
  static Read fromJson(const nlohmann::ordered_json& json);

  bool operator==(const RunHistory&) const = default;

 private:
  std::vector<RunRecord> records_;
};

// The best of `history`'s daily rounds of `day` ("YYYY-MM-DD"): a won round
// beats one that was not (lost or abandoned), then more turns survived, then
// more pieces killed, then the earlier round. None when there is no round of
// that day.
std::optional<RunRecord> bestDailyRun(const RunHistory& history, std::string_view day);

struct RunHistory::Read {
  RunHistory history;
  // One line per entry left out (or for the whole member when it is no list).
  std::vector<std::string> problems;
};

}  // namespace morvane
