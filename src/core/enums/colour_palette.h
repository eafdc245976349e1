#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The colours the game is drawn in. The rules never read it; only the views
// do, so every palette shows the same round.
enum class ColourPalette { standard, colourBlindSafe, highContrast };

// Every palette in the order the options screen lists them.
inline constexpr std::array<ColourPalette, 3> kColourPalettes = {
    ColourPalette::standard, ColourPalette::colourBlindSafe, ColourPalette::highContrast};

inline std::string toString(ColourPalette p) {
  switch (p) {
    case ColourPalette::standard:
      return "ColourPalette.standard";
    case ColourPalette::colourBlindSafe:
      return "ColourPalette.colourBlindSafe";
    case ColourPalette::highContrast:
      return "ColourPalette.highContrast";
  }
  return "ColourPalette.?";
}

// The save file's names: the value names alone.
inline std::string_view colourPaletteName(ColourPalette p) {
  switch (p) {
    case ColourPalette::colourBlindSafe:
      return "colourBlindSafe";
    case ColourPalette::highContrast:
      return "highContrast";
    default:
      return "standard";
  }
}

inline std::optional<ColourPalette> colourPaletteFromName(std::string_view name) {
  for (ColourPalette p : kColourPalettes) {
    if (colourPaletteName(p) == name) return p;
  }
  return std::nullopt;
}

}  // namespace morvane
