#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/json_read.h"

namespace morvane {

// Counts per name in the order the names were first counted, which is also the
// order they are written and read back in. A name not yet counted counts 0.
class UsageCounts {
 public:
  using Entry = std::pair<std::string, std::int64_t>;

  std::int64_t count(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  // Adds to the name's count, creating the entry at the end when it is new.
  void add(std::string_view name, std::int64_t amount = 1);
  // Takes `part`'s counts off these; a name whose count reaches 0 goes, as if
  // it had never been counted.
  void subtract(const UsageCounts& part);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  // The same names with the same counts; the order they were counted in does not matter.
  friend bool operator==(const UsageCounts& a, const UsageCounts& b);

 private:
  const Entry* find(std::string_view name) const;
  std::vector<Entry> entries_;
};

// What happened in one round, or in several taken together.
struct Statistics {
  std::int64_t turnsSurvived = 0;
  std::int64_t piecesKilled = 0;
  std::int64_t piecesBought = 0;
  std::int64_t piecesLost = 0;
  std::int64_t damageDealt = 0;
  std::int64_t damageTaken = 0;
  std::int64_t pawnsGained = 0;
  std::int64_t pawnsSpent = 0;
  std::int64_t roundsWon = 0;
  std::int64_t roundsPlayed = 0;
  UsageCounts pieceUsage;   // by player piece kind name, the King never
  UsageCounts effectUsage;  // by effect name, effects applied by player pieces

  // Every counter 0 and both maps empty: a new profile's records and a fresh round.
  static Statistics raw() { return Statistics{}; }

  // These figures without those of `part`, which they include (a round still
  // being played, inside the cumulative record).
  Statistics without(const Statistics& part) const;

  // Members in field order; the usage maps as objects of integers.
  nlohmann::ordered_json toJson() const;
  // Every member is required. Throws JsonReadError naming the member at fault.
  // A count no play can reach (negative, or beyond json_read::kMaxCount) reads
  // as 0, a usage entry as absent, and is noted in `problems`.
  static Statistics fromJson(const nlohmann::ordered_json& json, ReadProblems* problems = nullptr);

  bool operator==(const Statistics&) const = default;
};

}  // namespace morvane
