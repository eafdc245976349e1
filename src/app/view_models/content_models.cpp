/*
 * Converts core content into maps and lists that QML can read. Piece pictures and rich
 * descriptions are built from the same small pieces: glyphToMap for icons and colorText for
 * colours, with most colours passing through the palette in effect first. The results are
 * snapshots, so a caller has to convert again after a palette change. spansToPlainText walks the
 * same spans but yields only text, without icons or colours.
 */
#include "view_models/content_models.h"

#include "models/effect_data.h"
#include "models/piece_data.h"
#include "view_models/palette.h"

namespace morvane::app {

QVariantMap glyphToMap(const IconGlyph& glyph) {
  const char32_t cp = glyph.codePoint;
  // The code point goes in as a number and as text. The text is made from UTF-32, so a code point
  // above 0xFFFF correctly becomes two UTF-16 units.
  return {{QStringLiteral("family"), QString::fromStdString(glyph.family)},
          {QStringLiteral("codePoint"), static_cast<int>(cp)},
          {QStringLiteral("text"), QString::fromUcs4(&cp, 1)}};
}

QString colorText(Color color) {
  // Padding to eight digits keeps the alpha in place when it is small: 0x0000FF00 gives
  // "#0000FF00", where a shorter string would be read as another format.
  return QStringLiteral("#%1")
      .arg(static_cast<qulonglong>(color), 8, 16, QLatin1Char('0'))
      .toUpper();
}

QVariantList graphicToList(const PieceGraphic& graphic) {
  QVariantList layers;
  for (const GlyphLayer& layer : graphic.layers) {
    QVariantMap map = glyphToMap(layer.icon);
    map.insert(QStringLiteral("color"), colorText(palette::content(layer.color)));
    // Optional values are left out of the map when unset, so a view can tell "not given" from
    // zero.
    if (layer.size) map.insert(QStringLiteral("size"), *layer.size);
    if (layer.topInset) map.insert(QStringLiteral("topInset"), *layer.topInset);
    if (layer.shadowColor) map.insert(QStringLiteral("shadowColor"), colorText(*layer.shadowColor));
    map.insert(QStringLiteral("shadowX"), static_cast<double>(layer.shadowOffset.x));
    map.insert(QStringLiteral("shadowY"), static_cast<double>(layer.shadowOffset.y));
    layers.append(map);
  }
  return layers;
}

namespace {

// Joins several lambdas into one callable, so std::visit picks the one for the span's type. A span
// type without a lambda fails to compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

QVariantList spansToList(const Spans& spans) {
  QVariantList list;
  for (const SpanData& span : spans) {
    // Each lambda names QVariantMap as its result, because std::visit needs the same return type
    // from all of them.
    list.append(std::visit(
        Overloaded{
            [](const TextSpanData& s) -> QVariantMap {
              return {{QStringLiteral("kind"), QStringLiteral("text")},
                      {QStringLiteral("text"), QString::fromStdString(s.text)},
                      {QStringLiteral("bold"), s.bold}};
            },
            [](const StrengthSpanData&) -> QVariantMap {
              return {{QStringLiteral("kind"), QStringLiteral("strength")}};
            },
            [](const LineBreakSpanData&) -> QVariantMap {
              return {{QStringLiteral("kind"), QStringLiteral("lineBreak")}};
            },
            [](const EffectSpanData& s) -> QVariantMap {
              QVariantMap map{
                  {QStringLiteral("kind"), QStringLiteral("effect")},
                  {QStringLiteral("name"), QString::fromStdString(s.effect->name)},
                  {QStringLiteral("color"), colorText(palette::content(s.effect->color))},
                  {QStringLiteral("icon"), glyphToMap(s.effect->icon)}};
              // The key is present only for an effect with a fixed strength.
              if (s.strength) map.insert(QStringLiteral("strength"), *s.strength);
              return map;
            },
            [](const PieceSpanData& s) -> QVariantMap {
              return {{QStringLiteral("kind"), QStringLiteral("piece")},
                      {QStringLiteral("name"), QString::fromStdString(s.piece->name)},
                      {QStringLiteral("graphic"), graphicToList(s.piece->buildGraphic())}};
            },
        },
        span));
  }
  return list;
}

// Puts spaces between spans and full stops at line ends. The spans "Deals", strength, "damage",
// line break, "Heals" give "Deals X damage." and, on the next line, "Heals."
QString spansToPlainText(const Spans& spans) {
  QString out;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const SpanData& span = spans[i];
    const bool lineBreak = std::holds_alternative<LineBreakSpanData>(span);
    std::visit(Overloaded{
                   [&](const TextSpanData& s) { out += QString::fromStdString(s.text); },
                   [&](const StrengthSpanData&) { out += QLatin1Char('X'); },
                   [&](const LineBreakSpanData&) { out += QStringLiteral(".\n"); },
                   [&](const EffectSpanData& s) {
                     // A strength of 2 on an effect named Burn reads "2 Burn".
                     if (s.strength) out += QString::number(*s.strength) + QLatin1Char(' ');
                     out += QString::fromStdString(s.effect->name);
                   },
                   [&](const PieceSpanData& s) { out += QString::fromStdString(s.piece->name); },
               },
               span);
    // The break has already written its full stop and newline, so a separator here would indent
    // the next line.
    if (lineBreak) continue;
    const bool nextIsBreak =
        i + 1 < spans.size() && std::holds_alternative<LineBreakSpanData>(spans[i + 1]);
    // The coming break writes the full stop itself; a space now would stand before it.
    if (nextIsBreak) continue;
    out += i + 1 < spans.size() ? QStringLiteral(" ") : QStringLiteral(".");
  }
  return out;
}

}  // namespace morvane::app
