#include "view_models/round_seed.h"

#include <algorithm>

#include "utils/rng.h"

namespace morvane::app {

namespace {

QString largestSeed() { return QString::number(morvane::Rng::kSeedLimit - 1); }

}  // namespace

RoundSeedText parseRoundSeed(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return {};
  const QString range = QStringLiteral("a whole number from 0 to %1").arg(largestSeed());
  const bool negative = trimmed.startsWith(QLatin1Char('-'));
  const QStringView digits = negative ? QStringView(trimmed).mid(1) : QStringView(trimmed);
  // QChar::isDigit would take the digits of every script; a seed copied from
  // a page only ever holds these.
  const bool allDigits =
      !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
      });
  if (!allDigits) return {std::nullopt, QStringLiteral("A seed is %1").arg(range)};
  if (negative)
    return {std::nullopt, QStringLiteral("A seed cannot be negative: use %1").arg(range)};
  // Past the range however many digits there are, so nothing can overflow.
  bool fits = false;
  const qint64 value = digits.toLongLong(&fits);
  if (!fits || value >= morvane::Rng::kSeedLimit) {
    return {std::nullopt,
            QStringLiteral("Too large for a seed: the largest is %1").arg(largestSeed())};
  }
  return {value, {}};
}

QString roundSeedToText(qint64 seed) { return QString::number(seed); }

}  // namespace morvane::app
