/*
 * Keeps the figures of rounds, takes one set of figures out of another, and turns them to and from
 * JSON. One table of names and fields drives both writing and reading of the plain counters, while
 * the two usage maps go through their own pair of helpers. Usage entries sit in a vector searched
 * from the front, so the order of first counting lasts through a write and a read.
 */
#include "models/statistics.h"

#include "models/json_read.h"

namespace morvane {

namespace {

constexpr std::string_view kRecord = "Statistics";

// The counters in field order, shared by the writer and the reader so the two
// cannot disagree on names or order.
constexpr std::pair<std::string_view, std::int64_t Statistics::*> kCounters[] = {
    {"turnsSurvived", &Statistics::turnsSurvived}, {"piecesKilled", &Statistics::piecesKilled},
    {"piecesBought", &Statistics::piecesBought},   {"piecesLost", &Statistics::piecesLost},
    {"damageDealt", &Statistics::damageDealt},     {"damageTaken", &Statistics::damageTaken},
    {"pawnsGained", &Statistics::pawnsGained},     {"pawnsSpent", &Statistics::pawnsSpent},
    {"roundsWon", &Statistics::roundsWon},         {"roundsPlayed", &Statistics::roundsPlayed},
};

nlohmann::ordered_json usageToJson(const UsageCounts& usage) {
  auto json = nlohmann::ordered_json::object();
  // An ordered_json object keeps insertion order, so the entries are written in the order they
  // were first counted.
  for (const auto& [name, count] : usage) json[name] = count;
  return json;
}

UsageCounts usageFromJson(const nlohmann::ordered_json& object, std::string_view key,
                          ReadProblems* problems) {
  const auto& json = json_read::member(object, key, kRecord);
  const std::string where = std::string(kRecord) + ": member " + json_read::quoted(key);
  if (!json.is_object()) throw JsonReadError(where + " is not an object");
  UsageCounts usage;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::int64_t n =
        json_read::count(it.value(), where + " entry " + json_read::quoted(it.key()), problems);
    // A value no play can reach reads as never counted, which has no entry.
    if (n == 0 && it.value() != 0) continue;
    // An entry written as 0 passes the check above and is kept, so `contains` is true for it and
    // `size` includes it.
    usage.add(it.key(), n);
  }
  return usage;
}

}  // namespace

// The pointer leads into `entries_`, so a later `add` or `subtract` can invalidate it.
const UsageCounts::Entry* UsageCounts::find(std::string_view name) const {
  for (const auto& entry : entries_) {
    if (entry.first == name) return &entry;
  }
  return nullptr;
}

std::int64_t UsageCounts::count(std::string_view name) const {
  const Entry* entry = find(name);
  return entry ? entry->second : 0;
}

void UsageCounts::add(std::string_view name, std::int64_t amount) {
  for (auto& entry : entries_) {
    if (entry.first == name) {
      entry.second += amount;
      return;
    }
  }
  entries_.emplace_back(std::string(name), amount);
}

void UsageCounts::subtract(const UsageCounts& part) {
  // A name found only in `part` gets a new entry below zero: taking off 3 leaves -3.
  for (const auto& [name, count] : part) add(name, -count);
  // Entries go only after every count is taken off: {a: 5, b: 2} less {a: 2, b: 2} leaves {a: 3}.
  std::erase_if(entries_, [](const Entry& e) { return e.second == 0; });
}

Statistics Statistics::without(const Statistics& part) const {
  Statistics rest = *this;
  // Hides the table of the same name above; a counter missing here would keep its full value in
  // `rest`.
  static constexpr std::int64_t Statistics::*kCounters[] = {
      &Statistics::turnsSurvived, &Statistics::piecesKilled, &Statistics::piecesBought,
      &Statistics::piecesLost,    &Statistics::damageDealt,  &Statistics::damageTaken,
      &Statistics::pawnsGained,   &Statistics::pawnsSpent,   &Statistics::roundsWon,
      &Statistics::roundsPlayed,
  };
  for (auto counter : kCounters) rest.*counter -= part.*counter;
  rest.pieceUsage.subtract(part.pieceUsage);
  rest.effectUsage.subtract(part.effectUsage);
  return rest;
}

bool operator==(const UsageCounts& a, const UsageCounts& b) {
  // Names are unique within each side, so with equal sizes, finding every name of `a` in `b`
  // proves the sets equal.
  if (a.size() != b.size()) return false;
  for (const auto& [name, count] : a) {
    const UsageCounts::Entry* other = b.find(name);
    if (!other || other->second != count) return false;
  }
  return true;
}

nlohmann::ordered_json Statistics::toJson() const {
  auto json = nlohmann::ordered_json::object();
  for (const auto& [key, field] : kCounters) json[std::string(key)] = this->*field;
  json["pieceUsage"] = usageToJson(pieceUsage);
  json["effectUsage"] = usageToJson(effectUsage);
  return json;
}

Statistics Statistics::fromJson(const nlohmann::ordered_json& json, ReadProblems* problems) {
  json_read::requireObject(json, kRecord);
  // Filled as a local, so a throw partway hands the caller no half-read figures.
  Statistics statistics;
  for (const auto& [key, field] : kCounters) {
    statistics.*field =
        json_read::count(json_read::member(json, key, kRecord),
                         std::string(kRecord) + ": member " + json_read::quoted(key), problems);
  }
  statistics.pieceUsage = usageFromJson(json, "pieceUsage", problems);
  statistics.effectUsage = usageFromJson(json, "effectUsage", problems);
  return statistics;
}

}  // namespace morvane
