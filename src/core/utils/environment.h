#pragma once

#include "ports/platform.h"

namespace morvane {

// Platform tests, evaluated on every use. The platform defaults to the one the
// program was built for; tests inject another.
class Environment {
 public:
  static bool isDesktop();
  static bool isMobile();
  // The desktop layout is the landscape one.
  static bool isLandscape() { return isDesktop(); }

  static PlatformKind platformKind();
  // nullptr restores the build platform. The caller keeps ownership.
  static void setPlatform(const Platform* platform);
};

}  // namespace morvane
