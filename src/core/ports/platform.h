#pragma once

namespace morvane {

// Capitalised: "linux" is a predefined macro in GNU modes.
enum class PlatformKind { Windows, Linux, MacOS, Android, IOS };

// Which platform the program runs on.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual PlatformKind kind() const = 0;
};

}  // namespace morvane
