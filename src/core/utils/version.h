#pragma once

#include <string_view>

namespace morvane {

// The game's version as the build names it ("0.1.0"): what `--version` prints
// and what a recorded round says wrote it.
std::string_view gameVersion();

// Names the rules a recorded round was played under. A kept round or a replay
// is its seed and its commands, which play the same round again only under the
// same rules; one of other rules is refused rather than played into another
// round. Raise it whenever the rules' behaviour changes, that is whenever the
// pinned greedy run's signature moves (the sim suite's rules-version table
// says so and takes the new row).
inline constexpr int kRulesVersion = 1;

}  // namespace morvane
