#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "models/event.h"

#include "providers/game_meta_provider.h"
#include "providers/game_provider.h"

namespace morvane::sim {

// The round as the result document shows it.
nlohmann::ordered_json snapshotState(const GameProvider& game, const GameMetaProvider& meta);

// The signature of a run: an FNV-1a hash of the text form of every handled
// event, in handling order, so that two runs that handle the same events in
// the same order have the same one.
class EventSignature {
 public:
  void add(const Event& event);
  std::uint64_t value() const { return hash_; }
  // Sixteen lower-case hexadecimal digits.
  std::string hex() const;

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
  std::string text_;  // one buffer for every event's text
};

}  // namespace morvane::sim
