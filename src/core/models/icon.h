#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/coord.h"

namespace morvane {

using Color = std::uint32_t;  // 0xAARRGGBB

// Icon font families, addressed by code point.
namespace fonts {
inline constexpr const char* kSolid = "FontAwesomeSolid";
inline constexpr const char* kRegular = "FontAwesomeRegular";
inline constexpr const char* kBrands = "FontAwesomeBrands";
inline constexpr const char* kRpg = "RpgAwesome";
}  // namespace fonts

struct IconGlyph {
  std::string family;
  char32_t codePoint = 0;
  bool operator==(const IconGlyph&) const = default;
};

// One glyph of a piece's picture. Pictures are stacks of layers drawn in order,
// each centred in the picture's box unless a size or a top inset says otherwise.
struct GlyphLayer {
  // The game's ink: what a glyph is drawn in unless its kind says otherwise.
  static constexpr Color kInk = 0xFF2A2A2A;

  GlyphLayer(IconGlyph icon_, Color color_ = kInk) : icon(std::move(icon_)), color(color_) {}
  IconGlyph icon;
  Color color = kInk;
  std::optional<double> size;        // in layout units; none: fit the box
  std::optional<double> topInset;    // centred in the area that begins this far below the top
  std::optional<Color> shadowColor;  // a copy of the glyph drawn under it...
  Coord shadowOffset{0, 0};          // ...shifted by this many units
  bool operator==(const GlyphLayer&) const = default;
};

// What `buildGraphic` describes: the views turn it into text icons.
struct PieceGraphic {
  std::vector<GlyphLayer> layers;
  bool operator==(const PieceGraphic&) const = default;
};

}  // namespace morvane
