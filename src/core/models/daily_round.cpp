/*
 * Turns a calendar day into a round seed and into or out of yyyy-mm-dd text. For real days of the
 * years 1 to 9999, dayText and parseDay undo each other.
 */
#include "models/daily_round.h"

#include <cstdio>

namespace morvane {

std::int64_t dailySeed(std::chrono::year_month_day day) {
  // The year is widened to 64 bits before it is multiplied, and each field keeps its own decimal
  // digits: 2027-01-05 gives 20270000 + 100 + 5 = 20270105.
  std::uint64_t z = static_cast<std::uint64_t>(static_cast<int>(day.year())) * 10000 +
                    static_cast<unsigned>(day.month()) * 100 + static_cast<unsigned>(day.day());
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z = z ^ (z >> 31);
  return static_cast<std::int64_t>(z % (std::uint64_t{1} << 31));
}

std::chrono::year_month_day utcToday() {
  return std::chrono::year_month_day{
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
}

std::string dayText(std::chrono::year_month_day day) {
  // Room for the longest text a day can give: six characters for a year such as -32767, three each
  // for an 8-bit month and day, two dashes and the terminator make 15.
  char buffer[16];
  const int n = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(day.year()),
                              static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return std::string(buffer, static_cast<std::size_t>(n));
}

std::optional<std::chrono::year_month_day> parseDay(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int fields[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
  for (int f = 0; f < 3; ++f) {
    for (std::size_t i = starts[f]; i < starts[f] + lengths[f]; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      fields[f] = fields[f] * 10 + (text[i] - '0');
    }
  }
  const std::chrono::year_month_day day{std::chrono::year{fields[0]},
                                        std::chrono::month{static_cast<unsigned>(fields[1])},
                                        std::chrono::day{static_cast<unsigned>(fields[2])}};
  // ok() refuses what the digits let through, such as month 13, but accepts year 0, hence the
  // separate test.
  if (fields[0] < 1 || !day.ok()) return std::nullopt;
  return day;
}

}  // namespace morvane
