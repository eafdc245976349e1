#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace morvane::sim {

struct SimulateOptions {
  std::int64_t rounds = 1;
  std::int64_t seed = 0;
  std::string policy = "greedy";  // or "random", "lookahead"
  std::int64_t maxTurns = 60;
  bool checkInvariants = false;
  // How many turns `lookahead` plays each candidate forward (1 or 2).
  int lookaheadTurns = 2;
  // The round (0-based) whose seed and commands are kept as a scenario document.
  std::optional<std::int64_t> recordRound;
};

// Plays whole rounds and returns the summary document. Invariant violations and
// round errors are described on stderr and counted. With `recordRound`, the
// scenario document that replays that round is left in `recorded`.
nlohmann::ordered_json simulate(const SimulateOptions& options,
                                nlohmann::ordered_json* recorded = nullptr);

}  // namespace morvane::sim
