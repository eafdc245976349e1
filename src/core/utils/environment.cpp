/*
 * Answers which platform the program runs on through one replaceable pointer, which starts at an
 * object whose answer is fixed by the compiler's target macros. The desktop and mobile tests ask
 * that pointer anew each time, so a replacement takes effect at once.
 */
#include "utils/environment.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace morvane {

namespace {

class BuildPlatform final : public Platform {
 public:
  PlatformKind kind() const override {
#if defined(_WIN32)
    return PlatformKind::Windows;
#elif defined(__ANDROID__)
    return PlatformKind::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return PlatformKind::IOS;
#else
    return PlatformKind::MacOS;
#endif
#else
    // Every target not matched above counts as Linux.
    return PlatformKind::Linux;
#endif
  }
};

const BuildPlatform g_buildPlatform;
const Platform* g_platform = &g_buildPlatform;

}  // namespace

PlatformKind Environment::platformKind() { return g_platform->kind(); }

void Environment::setPlatform(const Platform* platform) {
  // Only the pointer is stored, so an injected platform must outlive its use here.
  g_platform = platform ? platform : &g_buildPlatform;
}

bool Environment::isDesktop() {
  switch (platformKind()) {
    case PlatformKind::Windows:
    case PlatformKind::Linux:
    case PlatformKind::MacOS:
      return true;
    default:
      return false;
  }
}

bool Environment::isMobile() {
  auto k = platformKind();
  return k == PlatformKind::Android || k == PlatformKind::IOS;
}

}  // namespace morvane
