#pragma once

#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "enums/colour_palette.h"
#include "enums/playback_speed.h"
#include "enums/window_mode.h"
#include "models/json_read.h"

namespace morvane {

// The player's settings. Equality is field by field; the real numbers compare
// numerically, so a NaN equals nothing, and two absent aspect ratios are equal.
struct Options {
  // The width the window takes for an automatic aspect ratio.
  static constexpr double kAutoAspectRatio = 16.0 / 9.0;
  // What the options page offers besides "Auto" and the volumes' 0 to 1. No
  // other value reaches the window, the canvas or the audio: one flipped
  // digit in a save file must not leave the player a window they cannot use.
  // "16:10" is stored as 1.9, not 1.6: the game has always stored that.
  static constexpr std::array<double, 3> kAspectRatios = {1.7777777777777777, 1.9,
                                                          1.3333333333333333};
  static constexpr std::array<const char*, 3> kAspectRatioLabels = {"16:9", "16:10", "4:3"};
  static constexpr std::array<double, 3> kUiScalings = {0.8, 1.0, 1.2};
  static constexpr std::array<const char*, 3> kUiScalingLabels = {"Small", "Medium", "Large"};

  WindowMode windowMode = WindowMode::fullscreen;
  std::optional<double> aspectRatio;  // width / height; none is "Auto"
  double uiScaling = 1.0;
  double masterVolume = 1.0;
  double effectsVolume = 0.75;
  double musicVolume = 0.75;
  bool screenTransitions = true;
  // The speed a new round starts at; the turn bar changes it for that round only.
  PlaybackSpeed playbackSpeed = PlaybackSpeed::x1;
  // The colours every screen is drawn in.
  ColourPalette colours = ColourPalette::standard;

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
    std::optional<ColourPalette> colours{};
  };
  Options copyWith() const { return *this; }
  Options copyWith(const Changes& changes) const;

  // This record with each member that the options page cannot set (a ratio or
  // a scaling it does not offer, a volume outside 0 to 1, NaN) at its default;
  // each such member is noted in `problems`.
  Options settable(ReadProblems* problems = nullptr) const;

  // Members in field order; the real numbers always carry a fractional part.
  // `playbackSpeed` is written only when it is not 1×, so a profile that never
  // changed it keeps the document it always had; `colours` likewise is
  // written only when it is not the standard palette.
  nlohmann::ordered_json toJson() const;
  // `aspectRatio` may be null or missing, a missing `playbackSpeed` is 1×, a
  // missing `colours` is the standard palette; the other members are
  // required, and a record without one, or no object at all, throws
  // JsonReadError naming the fault. Unknown members are ignored. A value the
  // options page cannot set, of whatever JSON kind (a name this version does
  // not know, a string for a number, a volume of 2), reads as that member's
  // default and is noted in `problems`.
  static Options fromJson(const nlohmann::ordered_json& json, ReadProblems* problems = nullptr);

  bool operator==(const Options&) const = default;
};

}  // namespace morvane
