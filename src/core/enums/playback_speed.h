#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// How fast a round plays. The rules and their order are the same at every
// speed; only the round's waits get shorter, and `skip` drops them.
enum class PlaybackSpeed { x1, x2, x4, skip };

// Every speed, slowest first: the order the turn bar's control steps through
// (wrapping round to 1×) and the options screen lists them in.
inline constexpr std::array<PlaybackSpeed, 4> kPlaybackSpeeds = {
    PlaybackSpeed::x1, PlaybackSpeed::x2, PlaybackSpeed::x4, PlaybackSpeed::skip};

inline std::string toString(PlaybackSpeed s) {
  switch (s) {
    case PlaybackSpeed::x1:
      return "PlaybackSpeed.x1";
    case PlaybackSpeed::x2:
      return "PlaybackSpeed.x2";
    case PlaybackSpeed::x4:
      return "PlaybackSpeed.x4";
    case PlaybackSpeed::skip:
      return "PlaybackSpeed.skip";
  }
  return "PlaybackSpeed.?";
}

// The save file's names: the value names alone.
inline std::string_view playbackSpeedName(PlaybackSpeed s) {
  switch (s) {
    case PlaybackSpeed::x2:
      return "x2";
    case PlaybackSpeed::x4:
      return "x4";
    case PlaybackSpeed::skip:
      return "skip";
    default:
      return "x1";
  }
}

inline std::optional<PlaybackSpeed> playbackSpeedFromName(std::string_view name) {
  for (PlaybackSpeed s : kPlaybackSpeeds) {
    if (playbackSpeedName(s) == name) return s;
  }
  return std::nullopt;
}

inline PlaybackSpeed nextPlaybackSpeed(PlaybackSpeed s) {
  for (std::size_t i = 0; i + 1 < kPlaybackSpeeds.size(); ++i) {
    if (kPlaybackSpeeds[i] == s) return kPlaybackSpeeds[i + 1];
  }
  return kPlaybackSpeeds.front();
}

// How many times faster than 1× the waits pass; none for `skip`, whose waits
// take no time at all.
inline std::optional<int> playbackFactor(PlaybackSpeed s) {
  switch (s) {
    case PlaybackSpeed::x1:
      return 1;
    case PlaybackSpeed::x2:
      return 2;
    case PlaybackSpeed::x4:
      return 4;
    case PlaybackSpeed::skip:
      return std::nullopt;
  }
  return 1;
}

}  // namespace morvane
