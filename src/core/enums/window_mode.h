/*
 * Names the window modes and converts them to text and back.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

enum class WindowMode { fullscreen, windowed };

inline std::string toString(WindowMode m) {
  switch (m) {
    case WindowMode::fullscreen:
      return "WindowMode.fullscreen";
    case WindowMode::windowed:
      return "WindowMode.windowed";
  }
  return "WindowMode.?";
}

// The save file's names: the value names alone.
inline std::string_view windowModeName(WindowMode m) {
  // Anything but windowed is written as fullscreen, so the result is always a name that
  // windowModeFromName accepts.
  return m == WindowMode::windowed ? "windowed" : "fullscreen";
}

// The match is exact and case-sensitive; for any other text the caller chooses the fallback.
inline std::optional<WindowMode> windowModeFromName(std::string_view name) {
  if (name == "fullscreen") return WindowMode::fullscreen;
  if (name == "windowed") return WindowMode::windowed;
  return std::nullopt;
}

}  // namespace morvane
