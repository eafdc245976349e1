#pragma once

#include <string_view>

namespace morvane {

// The game's version as the build names it ("0.1.0"): what `--version` prints
// and what a recorded round says wrote it.
std::string_view gameVersion();

}  // namespace morvane
