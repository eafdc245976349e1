#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The seed of `day`'s daily round, the same for every player: the SplitMix64
// finaliser of the integer yyyymmdd (20261216 for 16 December 2026),
//   z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9
//   z = (z ^ (z >> 27)) * 0x94d049bb133111eb
//   z =  z ^ (z >> 31)
// in 64-bit unsigned arithmetic, modulo 2^31, so that it is a seed a round
// can have (0 .. Rng::kSeedLimit - 1).
std::int64_t dailySeed(std::chrono::year_month_day day);
// The day on the UTC calendar now: a daily round is one day everywhere.
std::chrono::year_month_day utcToday();

// "2026-12-16": the day of a daily round as recordings and the run history
// write it.
std::string dayText(std::chrono::year_month_day day);
// The day `text` names in that form exactly, or none (another form, a day no
// calendar has such as "2026-02-30", a year before 0001).
std::optional<std::chrono::year_month_day> parseDay(std::string_view text);

}  // namespace morvane
