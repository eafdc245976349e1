/*
 * Checks the statistics record, its JSON form and the provider that keeps one record for the
 * round, one for the running total and one for the best round. The record tests build a sample,
 * write it, read it back or damage it. The provider tests call the increment methods and mostly
 * compare whole records, so a counter changed by mistake shows up as well as the one expected to
 * change. Several also count the notifications sent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "async/task.h"
#include "models/json_read.h"
#include "models/statistics.h"
#include "ports/virtual_scheduler.h"
#include "providers/statistics_provider.h"
#include "test_support.h"

namespace morvane {
namespace {

using Json = nlohmann::ordered_json;

// Each counter gets its own value, so two members swapped in writing or reading would be noticed.
// Usage names are added out of alphabetical order, Rook before Castle and Heal before Damage,
// which would expose any sorting.
Statistics sample() {
  Statistics s;
  s.turnsSurvived = 1;
  s.piecesKilled = 2;
  s.piecesBought = 3;
  s.piecesLost = 4;
  s.damageDealt = 5;
  s.damageTaken = 6;
  s.pawnsGained = 7;
  s.pawnsSpent = 8;
  s.roundsWon = 9;
  s.roundsPlayed = 10'000'000'000;  // beyond 32 bits
  s.pieceUsage.add("Rook", 3);
  s.pieceUsage.add("Castle");
  s.effectUsage.add("Heal", 2);
  s.effectUsage.add("Damage", 5);
  return s;
}

// Comparing the dumped text, not parsed values, pins the member order too, and shows that zero
// counters and empty usage maps are written rather than skipped.
TEST(StatisticsTest, RawRecordWritesAllTwelveMembersInFieldOrder) {
  EXPECT_EQ(Statistics::raw().toJson().dump(),
            R"({"turnsSurvived":0,"piecesKilled":0,"piecesBought":0,"piecesLost":0,)"
            R"("damageDealt":0,"damageTaken":0,"pawnsGained":0,"pawnsSpent":0,"roundsWon":0,)"
            R"("roundsPlayed":0,"pieceUsage":{},"effectUsage":{}})");
}

TEST(StatisticsTest, RoundTripKeepsValuesAndUsageOrder) {
  const Statistics s = sample();
  const std::string text = s.toJson().dump();
  // Usage names stay in the order they were first counted, not sorted.
  EXPECT_NE(text.find(R"("pieceUsage":{"Rook":3,"Castle":1},"effectUsage":{"Heal":2,"Damage":5})"),
            std::string::npos)
      << text;
  const Statistics back = Statistics::fromJson(Json::parse(text));
  EXPECT_EQ(back, s);
  // Equality ignores the order of usage names, so the text is compared as well to prove that
  // reading keeps it.
  EXPECT_EQ(back.toJson().dump(), text);
}

TEST(StatisticsTest, UsageEqualityIgnoresCountingOrder) {
  UsageCounts a, b;
  a.add("Rook");
  a.add("Heal", 2);
  b.add("Heal", 2);
  b.add("Rook");
  EXPECT_EQ(a, b);
  b.add("Rook");
  EXPECT_NE(a, b);
  // A lookup of an unknown name gives 0 without adding an entry, as the contains check after it
  // shows.
  EXPECT_EQ(a.count("Absent"), 0);
  EXPECT_FALSE(a.contains("Absent"));
}

TEST(StatisticsTest, MalformedDocumentsNameTheMemberAtFault) {
  struct Case {
    const char* name;
    // Applied to a fresh valid document, so the reported error can come only from this one change.
    std::function<void(Json&)> breakIt;
    const char* expected;
  };
  // Types are checked strictly: 3.0 is refused although it is whole, and the text "9" is not
  // converted. A bad usage value is reported with both the member and the entry inside it.
  const Case cases[] = {
      {"missing counter", [](Json& j) { j.erase("damageTaken"); }, "\"damageTaken\" is missing"},
      {"real counter", [](Json& j) { j["piecesKilled"] = 3.0; },
       "\"piecesKilled\" is not an integer"},
      {"text counter", [](Json& j) { j["roundsWon"] = "9"; }, "\"roundsWon\" is not an integer"},
      {"missing usage", [](Json& j) { j.erase("effectUsage"); }, "\"effectUsage\" is missing"},
      {"usage not an object", [](Json& j) { j["pieceUsage"] = Json::array(); },
       "\"pieceUsage\" is not an object"},
      {"usage value not an integer", [](Json& j) { j["pieceUsage"]["Rook"] = "3"; },
       "\"pieceUsage\" entry \"Rook\" is not an integer"},
      {"not an object", [](Json& j) { j = Json::array(); }, "Statistics: not a JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Json json = sample().toJson();
    c.breakIt(json);
    try {
      Statistics::fromJson(json);
      // Reached only when nothing is thrown; an exception of another type passes the catch below
      // and fails the test by itself.
      ADD_FAILURE() << "read without error";
    } catch (const JsonReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

class StatisticsProviderTest : public ::testing::Test {
 protected:
  void run(Task<void> task) { runTask(scheduler, std::move(task)); }
  VirtualScheduler scheduler;
  ScopedScheduler scope{scheduler};
  StatisticsProvider provider;
  int notifications = 0;
  // Declared last, so it is set up once provider and notifications exist and is destroyed before
  // them, as its callback writes to the counter.
  Subscription subscription = provider.listen([this] { ++notifications; });
};

TEST_F(StatisticsProviderTest, IncrementsAddToRoundAndCumulativeButNotBestRound) {
  struct Case {
    const char* name;
    std::function<void(StatisticsProvider&)> op;
    // A pointer to member lets one loop check every counter: it names the field that op should
    // raise, and the loop raises the same field in the expected copies.
    std::int64_t Statistics::*counter;
    std::int64_t added;
  };
  const Case cases[] = {
      {"turns", [](auto& p) { p.incrementTurnsSurvived(); }, &Statistics::turnsSurvived, 1},
      {"kills", [](auto& p) { p.incrementPiecesKilled(); }, &Statistics::piecesKilled, 1},
      {"lost", [](auto& p) { p.incrementPiecesLost(); }, &Statistics::piecesLost, 1},
      {"bought", [](auto& p) { p.incrementPiecesBought(); }, &Statistics::piecesBought, 1},
      {"dealt", [](auto& p) { p.incrementDamageDealt(7); }, &Statistics::damageDealt, 7},
      {"taken", [](auto& p) { p.incrementDamageTaken(4); }, &Statistics::damageTaken, 4},
      {"gained", [](auto& p) { p.incrementPawnsGained(3); }, &Statistics::pawnsGained, 3},
      {"spent", [](auto& p) { p.incrementPawnsSpent(9); }, &Statistics::pawnsSpent, 9},
      {"won", [](auto& p) { p.incrementRoundsWon(); }, &Statistics::roundsWon, 1},
      {"played", [](auto& p) { p.incrementRoundsPlayed(); }, &Statistics::roundsPlayed, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Copied by value because the provider goes on changing its own record. The cases share one
    // provider, so each compares with the state left by the one before: when "dealt" runs, turns,
    // kills, lost and bought already stand at 1.
    const Statistics roundBefore = *provider.roundStatistics();
    const Statistics cumulativeBefore = *provider.cumulativeStatistics();
    const int notified = notifications;
    c.op(provider);
    Statistics roundExpected = roundBefore, cumulativeExpected = cumulativeBefore;
    roundExpected.*c.counter += c.added;
    cumulativeExpected.*c.counter += c.added;
    EXPECT_EQ(*provider.roundStatistics(), roundExpected);
    EXPECT_EQ(*provider.cumulativeStatistics(), cumulativeExpected);
    EXPECT_EQ(*provider.bestRoundStatistics(), Statistics::raw());
    EXPECT_EQ(notifications, notified + 1);
  }
}

TEST_F(StatisticsProviderTest, UsageEntriesAreCreatedOnFirstCountInBothRecords) {
  provider.incrementPieceUsage("Rook");
  provider.incrementPieceUsage("Rook");
  provider.incrementPieceUsage("Castle");
  provider.incrementEffectUsage("Heal");
  for (const auto& record : {provider.roundStatistics(), provider.cumulativeStatistics()}) {
    EXPECT_EQ(record->pieceUsage.count("Rook"), 2);
    EXPECT_EQ(record->pieceUsage.count("Castle"), 1);
    EXPECT_EQ(record->effectUsage.count("Heal"), 1);
    EXPECT_FALSE(record->effectUsage.contains("Rook"));
  }
  EXPECT_TRUE(provider.bestRoundStatistics()->pieceUsage.empty());
  EXPECT_EQ(notifications, 4);
}

TEST_F(StatisticsProviderTest, MergeKeepsTheLargerValueOfEachPerRoundCounter) {
  auto best = std::make_shared<Statistics>();
  best->piecesKilled = 8;
  best->piecesLost = 3;
  best->damageTaken = 50;
  best->pawnsGained = 20;
  best->roundsWon = 2;  // as loaded from an older profile
  best->pieceUsage.add("Bishop", 4);
  provider.updateBestRoundStatistics(best);

  for (int i = 0; i < 6; ++i) provider.incrementPiecesKilled();
  for (int i = 0; i < 12; ++i) provider.incrementPiecesLost();
  provider.incrementDamageTaken(10);
  provider.incrementDamageDealt(99);
  provider.incrementTurnsSurvived();
  provider.incrementPawnsSpent(5);
  provider.incrementRoundsPlayed();
  provider.incrementRoundsWon();
  provider.incrementPieceUsage("Rook");
  provider.incrementEffectUsage("Heal");
  // Taken here because loading the record and the increments have notified already; only the merge
  // should count below.
  const int notified = notifications;
  provider.mergeIntoBestRoundStatistics();

  const Statistics& merged = *provider.bestRoundStatistics();
  EXPECT_EQ(merged.piecesKilled, 8);  // 6 < 8
  EXPECT_EQ(merged.piecesLost, 12);   // larger wins here too, not the smaller
  EXPECT_EQ(merged.damageTaken, 50);
  EXPECT_EQ(merged.damageDealt, 99);
  EXPECT_EQ(merged.turnsSurvived, 1);
  EXPECT_EQ(merged.pawnsGained, 20);
  EXPECT_EQ(merged.pawnsSpent, 5);
  EXPECT_EQ(merged.piecesBought, 0);
  // Taking the larger of 2 and 1 would also give 2. The next line settles that these two are not
  // merged: rounds played stays 0 although the round counted 1.
  EXPECT_EQ(merged.roundsWon, 2);
  EXPECT_EQ(merged.roundsPlayed, 0);
  EXPECT_EQ(merged.pieceUsage.count("Bishop"), 4);
  // Usage counts are left out of the merge: Rook and Heal were counted this round but do not reach
  // the best record, and its loaded Bishop entry stays.
  EXPECT_FALSE(merged.pieceUsage.contains("Rook"));
  EXPECT_TRUE(merged.effectUsage.empty());
  EXPECT_EQ(provider.bestRoundStatistics().get(), best.get());  // merged in place, still shared
  EXPECT_EQ(notifications, notified + 1);
}

TEST_F(StatisticsProviderTest, ClearingTheRoundTouchesNothingElse) {
  provider.incrementPiecesKilled();
  provider.incrementPieceUsage("Rook");
  provider.mergeIntoBestRoundStatistics();
  // The shared pointer keeps the old record alive past the clear, while the two below are value
  // copies to compare against.
  const auto oldRound = provider.roundStatistics();
  const Statistics cumulative = *provider.cumulativeStatistics();
  const Statistics best = *provider.bestRoundStatistics();

  provider.clearRoundStatistics();

  EXPECT_EQ(*provider.roundStatistics(), Statistics::raw());
  EXPECT_NE(provider.roundStatistics().get(), oldRound.get());  // a new record, not zeroed in place
  EXPECT_EQ(oldRound->piecesKilled, 1);
  EXPECT_EQ(*provider.cumulativeStatistics(), cumulative);
  EXPECT_EQ(*provider.bestRoundStatistics(), best);
}

TEST_F(StatisticsProviderTest, LoadedRecordsBecomeTheProvidersOwn) {
  auto best = std::make_shared<Statistics>(sample());
  auto cumulative = std::make_shared<Statistics>(sample());
  provider.updateBestRoundStatistics(best);
  provider.updateCumulativeStatistics(cumulative);
  EXPECT_EQ(provider.bestRoundStatistics().get(), best.get());
  EXPECT_EQ(provider.cumulativeStatistics().get(), cumulative.get());
  EXPECT_EQ(notifications, 2);

  provider.incrementPiecesKilled();
  EXPECT_EQ(cumulative->piecesKilled, 3);  // the shared object itself counts on
  // Null is refused with an exception instead of becoming the best record.
  EXPECT_THROW(provider.updateBestRoundStatistics(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace morvane
