#pragma once

#include <nlohmann/json.hpp>

#include "providers/game_meta_provider.h"
#include "providers/game_provider.h"

namespace morvane::sim {

// The round as the result document shows it.
nlohmann::ordered_json snapshotState(const GameProvider& game, const GameMetaProvider& meta);

}  // namespace morvane::sim
