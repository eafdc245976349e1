#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "models/document_read.h"

namespace morvane {
class GameProvider;
}

namespace morvane::sim {

// A malformed scenario: the message names the member at fault. The commands
// are read by the game's own reader, which reports the same way.
using ScenarioError = DocumentReadError;

// An unexpected engine error; `partial` holds the result document so far.
class EngineError : public std::runtime_error {
 public:
  EngineError(const std::string& what, nlohmann::ordered_json partial)
      : std::runtime_error(what), partial(std::move(partial)) {}
  nlohmann::ordered_json partial;
};

// The `seed` member of a scenario document (ScenarioError when malformed).
std::optional<std::int64_t> scenarioSeed(const nlohmann::json& scenario);
// Applies the `state` member of a scenario document to a round that has been
// initialised, as `runScenario` does before its commands (ScenarioError when
// malformed); `commands` are not read.
void applyScenarioState(GameProvider& game, const nlohmann::json& scenario);

// Runs one scenario document and returns the result document. A document with
// a "recording" member is a recorded round (RoundRecord): its commands play at
// their moments on a fresh round of its seed; one of other rules throws
// RulesMismatchError.
nlohmann::ordered_json runScenario(const nlohmann::json& scenario);

}  // namespace morvane::sim
