#pragma once

#include <QString>
#include <optional>

namespace morvane::app {

// What the player typed as a round's seed, read: a seed, an unpredictable one
// (nothing typed), or why the text is not a seed.
struct RoundSeedText {
  std::optional<qint64> seed;
  QString error;

  bool valid() const { return error.isEmpty(); }
};

// A seed is a whole number in the range the rounds draw their own seeds from
// (0 ... 2147483647), written in the digits 0 to 9; spaces around it do not
// count, and an empty text asks for an unpredictable seed.
RoundSeedText parseRoundSeed(const QString& text);

// The seed as the pages show it and the clipboard takes it.
QString roundSeedToText(qint64 seed);

}  // namespace morvane::app
