#include "view_models/rich_text.h"

#include <QRegularExpression>
#include <QString>
#include <QVariantMap>

namespace morvane::app {

namespace {

const QString kKind = QStringLiteral("kind");
const QString kText = QStringLiteral("text");
const QString kBold = QStringLiteral("bold");
const QString kGlue = QStringLiteral("glue");
const QString kNewLine = QStringLiteral("newLine");

QVariantMap word(const QString& text, bool bold) {
  return {{kKind, kText}, {kText, text}, {kBold, bold}};
}

class TokenWriter {
 public:
  void push(QVariantMap token) {
    token.insert(kGlue, glueNext_ && !tokens_.isEmpty());
    token.insert(kNewLine, breakNext_);
    glueNext_ = breakNext_ = spaceWritten_ = false;
    tokens_.append(token);
  }

  // The space that joins two spans: a plain gap before the next token.
  void space() {
    glueNext_ = false;
    spaceWritten_ = true;
  }

  // The sentence's full stop, in the paragraph's own weight. It goes straight
  // after what came last (into the last word when that is plain text, so the
  // word and its stop wrap as one), unless a joining space came in between.
  void fullStop() {
    if (!tokens_.isEmpty() && !spaceWritten_) {
      QVariantMap last = tokens_.last().toMap();
      if (last.value(kKind) == kText && !last.value(kBold).toBool()) {
        last.insert(kText, last.value(kText).toString() + QLatin1Char('.'));
        tokens_.last() = last;
        return;
      }
      glueNext_ = true;
    }
    push(word(QStringLiteral("."), false));
  }

  // The new line opens with a strut the text after it sticks to.
  void lineBreak() {
    fullStop();
    breakNext_ = true;
    push({{kKind, QStringLiteral("strut")}});
    glueNext_ = true;
  }

  QVariantList take() { return std::move(tokens_); }

 private:
  QVariantList tokens_;
  bool glueNext_ = false;
  bool breakNext_ = false;
  bool spaceWritten_ = false;
};

}  // namespace

QVariantList RichTextModel::tokens(const QVariantList& spans) {
  static const QRegularExpression kWhitespace(QStringLiteral("\\s+"));
  const QString lineBreak = QStringLiteral("lineBreak");
  TokenWriter out;
  for (qsizetype i = 0; i < spans.size(); ++i) {
    const QVariantMap span = spans[i].toMap();
    const QString kind = span.value(kKind).toString();
    if (kind == lineBreak) {
      out.lineBreak();
      continue;
    }
    if (kind == kText) {
      const bool bold = span.value(kBold).toBool();
      for (const QString& w : span.value(kText).toString().split(kWhitespace, Qt::SkipEmptyParts))
        out.push(word(w, bold));
    } else if (kind == QLatin1String("strength")) {
      // A description read outside a move has no strength to show.
      out.push(word(QStringLiteral("X"), true));
    } else if (kind == QLatin1String("effect") || kind == QLatin1String("piece")) {
      out.push(span);
    }
    const bool last = i + 1 == spans.size();
    if (last) {
      out.fullStop();
    } else if (spans[i + 1].toMap().value(kKind).toString() != lineBreak) {
      out.space();
    }
  }
  return out.take();
}

}  // namespace morvane::app
