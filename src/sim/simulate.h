#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace morvane::sim {

struct SimulateOptions {
  std::int64_t rounds = 1;
  std::int64_t seed = 0;
  std::string policy = "greedy";  // or "random"
  std::int64_t maxTurns = 60;
  bool checkInvariants = false;
};

// Plays whole rounds and returns the summary document. Invariant violations and
// round errors are described on stderr and counted.
nlohmann::ordered_json simulate(const SimulateOptions& options);

}  // namespace morvane::sim
