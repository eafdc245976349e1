#pragma once

// Core content descriptions (glyphs, piece pictures, rich descriptions) as
// plain QML values, so views draw what core describes without knowing core.

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "models/icon.h"
#include "models/span_data.h"

namespace morvane::app {

// {family: "FontAwesomeSolid", codePoint: 0xF443, text: "\uF443"}
QVariantMap glyphToMap(const IconGlyph& glyph);
// [{family, codePoint, text, color, size?, topInset?, shadowColor?, shadowX, shadowY}]
QVariantList graphicToList(const PieceGraphic& graphic);
// 0xAARRGGBB as "#AARRGGBB", which QML reads as a colour.
QString colorText(Color color);
// [{kind: "text", text, bold} | {kind: "strength"} | {kind: "lineBreak"} |
//  {kind: "effect", name, color, icon, strength?} | {kind: "piece", name, graphic}]
QVariantList spansToList(const Spans& spans);
// The description as one plain sentence run ("X" for a strength), for logs
// and plain-text places.
QString spansToPlainText(const Spans& spans);

}  // namespace morvane::app
