#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace morvane {

class EffectData;
class PlayerPieceData;

// A run of text, heavy when `bold`.
struct TextSpanData {
  std::string text;
  bool bold = false;
};
// The strength of the effect being described ("X" where there is none).
struct StrengthSpanData {};
// Ends the sentence and starts a new line.
struct LineBreakSpanData {};
// An inline chip of an effect kind, with a strength when one is given.
struct EffectSpanData {
  std::shared_ptr<const EffectData> effect;
  std::optional<int> strength;
};
// An inline chip of a piece kind.
struct PieceSpanData {
  std::shared_ptr<const PlayerPieceData> piece;
};

using SpanData =
    std::variant<TextSpanData, StrengthSpanData, LineBreakSpanData, EffectSpanData, PieceSpanData>;
using Spans = std::vector<SpanData>;

inline SpanData text(std::string t) { return TextSpanData{std::move(t), false}; }
inline SpanData bold(std::string t) { return TextSpanData{std::move(t), true}; }
inline SpanData strengthSpan() { return StrengthSpanData{}; }
inline SpanData lineBreak() { return LineBreakSpanData{}; }

}  // namespace morvane
