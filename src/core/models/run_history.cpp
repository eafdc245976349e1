/*
 * Sums up a round as a run record, keeps the latest records newest first, and reads and writes
 * them as JSON. The two readers differ in strictness: RunRecord::fromJson throws at the first
 * member at fault, while RunHistory::fromJson catches that for each entry, notes it and goes on,
 * so that one broken entry does not cost the others. The array is written in list order and read
 * back in the same order, so newest first survives a save.
 */
#include "models/run_history.h"

#include <string_view>
#include <tuple>
#include <utility>

#include "models/daily_round.h"
#include "models/json_read.h"
#include "models/round_record.h"
#include "utils/rng.h"

namespace morvane {

namespace {

constexpr std::string_view kRecord = "RunRecord";

std::string where(std::string_view key) {
  return std::string(kRecord) + ": member " + json_read::quoted(key);
}

std::int64_t countMember(const nlohmann::ordered_json& json, std::string_view key) {
  const std::int64_t value = json_read::integerMember(json, key, kRecord);
  if (value < 0) throw JsonReadError(where(key) + " is negative");
  return value;
}

}  // namespace

RunRecord RunRecord::ofRound(const Statistics& round, std::int64_t seed, bool won,
                             LocalDateTime date, bool abandoned) {
  RunRecord record;
  record.date = date;
  record.seed = seed;
  // Abandoning overrides winning, so the record cannot hold both, a pair that fromJson refuses.
  record.won = won && !abandoned;
  record.abandoned = abandoned;
  record.turnsSurvived = round.turnsSurvived;
  record.piecesKilled = round.piecesKilled;
  // Starting from 0 means a kind never used cannot become the favorite, and a round without any
  // usage leaves the name empty. With counts 3, 5, 5 the second kind is chosen.
  std::int64_t most = 0;
  // Strictly more: a later kind must beat the earlier one to take its place.
  for (const auto& [name, count] : round.pieceUsage) {
    if (count > most) {
      most = count;
      record.favoritePiece = name;
    }
  }
  return record;
}

nlohmann::ordered_json RunRecord::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["date"] = formatIso8601(date);
  json["seed"] = seed;
  json["won"] = won;
  json["turnsSurvived"] = turnsSurvived;
  json["piecesKilled"] = piecesKilled;
  // The member is required on reading, so an empty name is written as null instead of being left
  // out. Both branches are spelled as JSON values to give the conditional one common type.
  json["favoritePiece"] = favoritePiece.empty() ? nlohmann::ordered_json(nullptr)
                                                : nlohmann::ordered_json(favoritePiece);
  // These last three members appear only when they have something to say, and fromJson accepts
  // their absence; the six above are required.
  if (abandoned) json["abandoned"] = true;
  if (daily) json["daily"] = *daily;
  if (!replay.empty()) json["replay"] = replay;
  return json;
}

RunRecord RunRecord::fromJson(const nlohmann::ordered_json& json) {
  json_read::requireObject(json, kRecord);
  RunRecord record;

  const auto& date = json_read::member(json, "date", kRecord);
  if (!date.is_string()) throw JsonReadError(where("date") + " is not a string");
  const auto parsed = parseIso8601(date.get_ref<const std::string&>());
  if (!parsed) throw JsonReadError(where("date") + " is not an ISO 8601 date");
  record.date = *parsed;

  record.seed = json_read::integerMember(json, "seed", kRecord);
  if (record.seed < 0 || record.seed >= Rng::kSeedLimit) {
    throw JsonReadError(where("seed") + " is not a round's seed");
  }

  const auto& won = json_read::member(json, "won", kRecord);
  if (!won.is_boolean()) throw JsonReadError(where("won") + " is not true or false");
  record.won = won.get<bool>();

  record.turnsSurvived = countMember(json, "turnsSurvived");
  record.piecesKilled = countMember(json, "piecesKilled");

  const auto& piece = json_read::member(json, "favoritePiece", kRecord);
  if (piece.is_string()) {
    record.favoritePiece = piece.get<std::string>();
  } else if (!piece.is_null()) {
    throw JsonReadError(where("favoritePiece") + " is neither a name nor null");
  }

  // Has to come after "won" is read, since the two are checked against each other.
  if (const auto abandoned = json.find("abandoned"); abandoned != json.end()) {
    if (!abandoned->is_boolean()) {
      throw JsonReadError(where("abandoned") + " is not true or false");
    }
    record.abandoned = abandoned->get<bool>();
    if (record.abandoned && record.won) {
      throw JsonReadError(where("abandoned") + " is true for a round that was won");
    }
  }

  if (const auto daily = json.find("daily"); daily != json.end()) {
    // The type test comes first because get_ref on anything but a string throws the JSON library's
    // own exception, which RunHistory::fromJson does not catch.
    if (!daily->is_string() || !parseDay(daily->get_ref<const std::string&>())) {
      throw JsonReadError(where("daily") + " is not a day \"YYYY-MM-DD\"");
    }
    record.daily = daily->get<std::string>();
  }
  if (const auto replay = json.find("replay"); replay != json.end()) {
    if (!replay->is_string() || !isReplayName(replay->get_ref<const std::string&>())) {
      throw JsonReadError(where("replay") + " is not the name of a replay file");
    }
    record.replay = replay->get<std::string>();
  }
  return record;
}

void RunHistory::add(RunRecord record) {
  records_.insert(records_.begin(), std::move(record));
  // The oldest records are at the back, so cutting the tail keeps the latest.
  if (records_.size() > kCapacity) records_.resize(kCapacity);
}

nlohmann::ordered_json RunHistory::toJson() const {
  auto json = nlohmann::ordered_json::array();
  for (const RunRecord& record : records_) json.push_back(record.toJson());
  return json;
}

RunHistory::Read RunHistory::fromJson(const nlohmann::ordered_json& json) {
  Read read;
  if (!json.is_array()) {
    read.problems.push_back("RunHistory: not a JSON array");
    return read;
  }
  std::size_t index = 0;
  for (const auto& entry : json) {
    // The index advances for skipped entries too, so a message gives the entry's position in the
    // array, counted from 0.
    const std::string at = "RunHistory: entry " + std::to_string(index++);
    // Only entries that were read successfully fill the capacity: a broken one leaves room for a
    // later one. Entries past the limit are noted without being parsed.
    if (read.history.size() == kCapacity) {
      read.problems.push_back(at + " is beyond the latest " + std::to_string(kCapacity));
      continue;
    }
    try {
      read.history.records_.push_back(RunRecord::fromJson(entry));
    } catch (const JsonReadError& e) {
      read.problems.push_back(at + ": " + e.what());
    }
  }
  return read;
}

std::optional<RunRecord> bestDailyRun(const RunHistory& history, std::string_view day) {
  const RunRecord* best = nullptr;
  // Newest first: among equals the later entry is the earlier round.
  for (const RunRecord& record : history.records()) {
    // A record without a day compares unequal to any `day`, so rounds that were not daily drop out
    // here.
    if (record.daily != day) continue;
    // Tuples compare from left to right: a win in 10 turns outranks a loss after 30, and kills
    // matter only when both the result and the turns are equal.
    const auto rank = [](const RunRecord& r) {
      return std::tuple(r.won, r.turnsSurvived, r.piecesKilled);
    };
    if (!best || rank(record) > rank(*best) ||
        (rank(record) == rank(*best) && record.date <= best->date)) {
      best = &record;
    }
  }
  if (!best) return std::nullopt;
  return *best;
}

}  // namespace morvane
