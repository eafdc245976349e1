#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "enums/playback_speed.h"
#include "enums/window_mode.h"

namespace morvane {

// The player's settings. Equality is field by field; the real numbers compare
// numerically, so a NaN equals nothing, and two absent aspect ratios are equal.
struct Options {
  // The width the window takes for an automatic aspect ratio.
  static constexpr double kAutoAspectRatio = 16.0 / 9.0;

  WindowMode windowMode = WindowMode::fullscreen;
  std::optional<double> aspectRatio;  // width / height; none is "Auto"
  double uiScaling = 1.0;
  double masterVolume = 1.0;
  double effectsVolume = 0.75;
  double musicVolume = 0.75;
  bool screenTransitions = true;
  // The speed a new round starts at; the turn bar changes it for that round only.
  PlaybackSpeed playbackSpeed = PlaybackSpeed::x1;

  // What `copyWith` changes; unset members keep their value. `aspectRatio`
  // is doubly optional so that "make it Auto" differs from "leave it".
  struct Changes {
    std::optional<WindowMode> windowMode{};
    std::optional<std::optional<double>> aspectRatio{};
    std::optional<double> uiScaling{};
    std::optional<double> masterVolume{};
    std::optional<double> effectsVolume{};
    std::optional<double> musicVolume{};
    std::optional<bool> screenTransitions{};
    std::optional<PlaybackSpeed> playbackSpeed{};
  };
  Options copyWith() const { return *this; }
  Options copyWith(const Changes& changes) const;

  // Members in field order; the real numbers always carry a fractional part.
  // `playbackSpeed` is written only when it is not 1×, so a profile that never
  // changed it keeps the document it always had.
  nlohmann::ordered_json toJson() const;
  // `aspectRatio` may be null or missing, a missing `playbackSpeed` is 1×;
  // everything else is required. Unknown members are ignored. Throws
  // JsonReadError naming the member at fault, also for values the game could
  // not apply (a volume outside 0 to 1, a scaling or ratio that is not positive).
  static Options fromJson(const nlohmann::ordered_json& json);

  bool operator==(const Options&) const = default;
};

}  // namespace morvane
