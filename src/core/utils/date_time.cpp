/*
 * Converts between system moments, zoneless local date-times and their text forms. Moments become
 * local through the platform's calendar call, both for the present time and for parsed text that
 * carries a zone designator. The parser walks the text once with a shared position that small
 * helpers advance only on success, gathers the fields, checks them together, and accepts only when
 * the whole text is used up. The two formatters split a time into its day and the clock time since
 * midnight.
 */
#include "utils/date_time.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace morvane {

namespace {

using namespace std::chrono;

// Reads exactly `count` digits at `pos`.
bool digits(std::string_view text, std::size_t& pos, std::size_t count, int& out) {
  // Both the position and the output change only after every digit has matched, so a failed read
  // leaves them as they were.
  if (pos + count > text.size()) return false;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  out = value;
  return true;
}

bool accept(std::string_view text, std::size_t& pos, char c) {
  if (pos < text.size() && text[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

bool atDigit(std::string_view text, std::size_t pos) {
  return pos < text.size() && text[pos] >= '0' && text[pos] <= '9';
}

}  // namespace

LocalDateTime toLocalDateTime(sys_time<microseconds> time) {
  // Floor rounds towards the past, so the remainder is never negative even before 1970: a quarter
  // second before the epoch becomes second -1 plus 750000 microseconds.
  const auto secs = floor<seconds>(time);
  const auto sub = time - secs;
  const std::time_t t = static_cast<std::time_t>(secs.time_since_epoch().count());
  std::tm tm{};
#if defined(_WIN32)
  if (localtime_s(&tm, &t) != 0) throw std::out_of_range("time outside the local calendar");
#else
  if (localtime_r(&t, &tm) == nullptr) throw std::out_of_range("time outside the local calendar");
#endif
  // The C calendar counts years from 1900 and months from 0. The platform call knows whole seconds
  // only, so the fraction split off above is added back.
  const local_days day{year{tm.tm_year + 1900} / (tm.tm_mon + 1) / tm.tm_mday};
  return LocalDateTime{day.time_since_epoch()} + hours{tm.tm_hour} + minutes{tm.tm_min} +
         seconds{tm.tm_sec} + sub;
}

LocalDateTime localNow() {
  return toLocalDateTime(time_point_cast<microseconds>(system_clock::now()));
}

std::string formatIso8601(LocalDateTime time) {
  const auto day = floor<days>(time);
  const year_month_day ymd{day};
  const hh_mm_ss<microseconds> clock{time - day};
  const auto micros = clock.subseconds().count();
  char buffer[40];
  int n = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03d",
                        static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                        static_cast<unsigned>(ymd.day()), static_cast<int>(clock.hours().count()),
                        static_cast<int>(clock.minutes().count()),
                        static_cast<int>(clock.seconds().count()), static_cast<int>(micros / 1000));
  // The padding keeps the digits in place: 7045 microseconds print as "007" and then "045".
  if (micros % 1000 != 0) {
    n += std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), "%03d",
                       static_cast<int>(micros % 1000));
  }
  return std::string(buffer, static_cast<std::size_t>(n));
}

// Fractions of a second are dropped, so two moments within the same second give the same stamp.
std::string fileStamp(LocalDateTime time) {
  const auto day = floor<days>(time);
  const year_month_day ymd{day};
  const hh_mm_ss<microseconds> clock{time - day};
  char buffer[32];
  const int n = std::snprintf(
      buffer, sizeof buffer, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(ymd.year()),
      static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
      static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
      static_cast<int>(clock.seconds().count()));
  return std::string(buffer, static_cast<std::size_t>(n));
}

std::optional<LocalDateTime> parseIso8601(std::string_view text) {
  std::size_t pos = 0;
  // Time fields that the text leaves out stay zero: a date alone means midnight, and "T14" means
  // 14:00.
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  long micros = 0;
  if (!digits(text, pos, 4, y)) return std::nullopt;
  // The basic form leaves out every separator, the extended form keeps them all.
  const bool extended = accept(text, pos, '-');
  if (!digits(text, pos, 2, mo)) return std::nullopt;
  if (extended && !accept(text, pos, '-')) return std::nullopt;
  if (!digits(text, pos, 2, d)) return std::nullopt;

  if (pos < text.size() && (text[pos] == 'T' || text[pos] == 't' || text[pos] == ' ')) {
    ++pos;
    if (!digits(text, pos, 2, h)) return std::nullopt;
    const bool colons = extended;
    // The basic form has no colon to announce another field, so a following digit does it: in
    // "T1407+0200" the minutes are read because of the "1407" run, and the "+" ends the time.
    auto separator = [&] { return colons ? accept(text, pos, ':') : atDigit(text, pos); };
    if (separator()) {
      if (!digits(text, pos, 2, mi)) return std::nullopt;
      if (separator()) {
        if (!digits(text, pos, 2, s)) return std::nullopt;
        if (accept(text, pos, '.') || accept(text, pos, ',')) {
          if (!atDigit(text, pos)) return std::nullopt;
          // The first fraction digit counts tenths of a second, so ".5" gives 500000. After six
          // digits the scale reaches 0, so further digits are consumed but add nothing: ".1234567"
          // gives 123456.
          long scale = 100000;
          while (atDigit(text, pos)) {
            micros += (text[pos] - '0') * scale;
            scale /= 10;
            ++pos;
          }
        }
      }
    }
  }

  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)},
                           day{static_cast<unsigned>(d)}};
  // Lower bounds need no test because only digits were read; month 0, day 0 and impossible dates
  // fail in `ok()`.
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  LocalDateTime result = LocalDateTime{local_days{ymd}.time_since_epoch()} + hours{h} +
                         minutes{mi} + seconds{s} + microseconds{micros};

  if (pos == text.size()) return result;
  // A zone designator: the text names a moment, shown here on the local clock.
  if (text[pos] == ' ') ++pos;
  if (pos >= text.size()) return std::nullopt;
  minutes offset{0};
  if (text[pos] == 'Z' || text[pos] == 'z') {
    ++pos;
  } else if (text[pos] == '+' || text[pos] == '-') {
    const bool negative = text[pos] == '-';
    ++pos;
    int oh = 0, om = 0;
    if (!digits(text, pos, 2, oh)) return std::nullopt;
    // The offset's minutes may be missing, as in "+02", and its colon is optional whichever form
    // the date used.
    if (pos < text.size()) {
      accept(text, pos, ':');
      if (!digits(text, pos, 2, om)) return std::nullopt;
    }
    if (oh > 23 || om > 59) return std::nullopt;
    offset = hours{oh} + minutes{om};
    if (negative) offset = -offset;
  } else {
    return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;
  try {
    // The written clock time is ahead of UTC by the offset, so subtracting gives the UTC moment:
    // 14:00+02:00 becomes 12:00 UTC, which is then shown in the local zone.
    return toLocalDateTime(sys_time<microseconds>{result.time_since_epoch()} - offset);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace morvane
