#include <gtest/gtest.h>

#include <chrono>

#include "models/daily_round.h"
#include "utils/rng.h"

namespace morvane {
namespace {

using namespace std::chrono;

// Every player's daily round of a day has the same seed: the formula is
// pinned on known days, so no change of it goes unnoticed.
TEST(DailyRound, TheSeedOfADayIsPinned) {
  EXPECT_EQ(dailySeed(year{2026} / 12 / 16), 960102183);
  EXPECT_EQ(dailySeed(year{2024} / 2 / 29), 1790976956);
  EXPECT_EQ(dailySeed(year{2027} / 1 / 1), 1575386753);
  for (int d = 1; d <= 31; ++d) {
    const auto seed = dailySeed(year{2026} / 12 / d);
    EXPECT_GE(seed, 0);
    EXPECT_LT(seed, Rng::kSeedLimit);
  }
}

TEST(DailyRound, ADayIsWrittenAndReadAsYearMonthDay) {
  EXPECT_EQ(dayText(year{2026} / 12 / 16), "2026-12-16");
  EXPECT_EQ(dayText(year{987} / 1 / 2), "0987-01-02");
  EXPECT_EQ(parseDay("2024-02-29"), year{2024} / 2 / 29);
  EXPECT_EQ(parseDay("0987-01-02"), year{987} / 1 / 2);
  for (const char* text :
       {"2025-02-29", "2026-13-01", "2026-00-10", "2026-12-32", "0000-01-01", "2026-1-16",
        "2026/12/16", "2026-12-16T00:00", " 2026-12-16", "+026-12-16", ""}) {
    EXPECT_FALSE(parseDay(text)) << text;
  }
  const year_month_day today = utcToday();
  EXPECT_TRUE(today.ok());
  EXPECT_EQ(parseDay(dayText(today)), today);
}

}  // namespace
}  // namespace morvane
