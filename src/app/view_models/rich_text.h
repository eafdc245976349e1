#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

namespace morvane::app {

// Turns a description's span maps (see spansToList) into the pieces a
// RichDescription lays out in an InlineFlow. Sentences are joined with single
// spaces and end with a full stop, so the texts of the content carry neither.
//
// Text is cut into words, so the flow can wrap between them. Every token is a
// map with `kind` and two layout flags:
//   {kind: "text", text, bold}     one word (or "X" for a strength, bold)
//   {kind: "effect", name, color, icon, strength?}, {kind: "piece", name, graphic}
//                                  an inline chip, as the span gave it
//   {kind: "strut"}                an empty box as tall as the font, heading the
//                                  line after a line break
//   glue: no space before the token and no wrap between it and the one before
//         (a full stop after a chip or a bold word, the text after a strut)
//   newLine: the token starts a new line
class RichTextModel : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(RichText)
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE static QVariantList tokens(const QVariantList& spans);
};

}  // namespace morvane::app
