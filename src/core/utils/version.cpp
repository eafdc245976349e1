/*
 * Hands out the version text that the build must define.
 */
#include "utils/version.h"

#ifndef MORVANE_VERSION
#error "MORVANE_VERSION comes from the project's version in CMake"
#endif

namespace morvane {

std::string_view gameVersion() { return MORVANE_VERSION; }

}  // namespace morvane
