#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace morvane {
class Rng;
class RoundRunner;
}  // namespace morvane

namespace morvane::sim {

// The planning phases of the policies (the look-ahead's is LookaheadPolicy):
// each issues its commands through the controller, never the turn's start.
// Greedy buys what is affordable, places it as near the king as it can and
// keeps the rest in the inventory; random issues up to eight commands chosen
// uniformly among the legal ones.
void playGreedy(RoundRunner& round);
void playRandom(RoundRunner& round, Rng& rng);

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
