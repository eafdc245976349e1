/*
 * Covers the list of finished rounds that a profile keeps: how a record is drawn from a round's
 * statistics, the list's order and limit, its JSON form, and the choice of a day's best round.
 * Records come from record(), which derives the figures from the seed, so a seed is enough to tell
 * which rounds are left in a history. The profile tests send a PlayerSave through encode and
 * decode, or alter the parsed document and read it again. What they hold to is that a broken round
 * or history costs that part alone and leaves a line in problems.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "models/json_read.h"
#include "models/player_save.h"
#include "models/run_history.h"
#include "services/achievement_data_service.h"
#include "utils/rng.h"

namespace morvane {
namespace {

using namespace std::chrono;
using Json = nlohmann::ordered_json;

// Gives a local time in March 2025. The day is counted out by the calendar types and hours and
// minutes are added to it, so day must exist in that month.
LocalDateTime at(int day, int hour, int minute) {
  return LocalDateTime{local_days{year{2025} / 3 / day}.time_since_epoch()} + hours{hour} +
         minutes{minute};
}

// Every figure follows from the seed: record(12) is dated 18:12 with 15 turns and 24 kills. The
// minute wraps at 60, so record(60) carries an earlier date than record(59), and the order of a
// history filled from these cannot come from the dates.
RunRecord record(std::int64_t seed, bool won = false, std::string piece = "Rook") {
  RunRecord r;
  r.date = at(14, 18, static_cast<int>(seed % 60));
  r.seed = seed;
  r.won = won;
  r.turnsSurvived = 3 + seed;
  r.piecesKilled = 2 * seed;
  r.favoritePiece = std::move(piece);
  return r;
}

std::vector<std::int64_t> seedsOf(const RunHistory& history) {
  std::vector<std::int64_t> seeds;
  for (const RunRecord& r : history.records()) seeds.push_back(r.seed);
  return seeds;
}

TEST(RunRecord, TakesTheRoundsFiguresAndItsMostUsedPiece) {
  struct Case {
    std::vector<std::pair<std::string, std::int64_t>> usage;  // in the order first counted
    std::string favorite;
  };
  // The tie cases list the kinds in a different order from the alphabet or the counts. In the
  // last, Grain and Rook both have 3 and Grain was counted first, while Scout came first of all
  // but has just 1.
  const std::vector<Case> cases = {
      {{}, ""},
      {{{"Scout", 1}}, "Scout"},
      {{{"Scout", 2}, {"Rook", 5}, {"Grain", 4}}, "Rook"},
      // Equals: the kind the round used first.
      {{{"Grain", 3}, {"Scout", 3}}, "Grain"},
      {{{"Scout", 1}, {"Grain", 3}, {"Rook", 3}}, "Grain"},
  };
  for (const Case& c : cases) {
    Statistics round;
    round.turnsSurvived = 9;
    round.piecesKilled = 14;
    // A figure the record has no use for, set to a value unlike the others so that it would stand
    // out if it were taken by mistake.
    round.piecesBought = 99;
    for (const auto& [name, count] : c.usage) round.pieceUsage.add(name, count);
    const RunRecord r = RunRecord::ofRound(round, 2147483647, true, at(14, 18, 5));
    EXPECT_EQ(r.favoritePiece, c.favorite) << c.usage.size() << " kinds";
    EXPECT_EQ(r.turnsSurvived, 9);
    EXPECT_EQ(r.piecesKilled, 14);
    EXPECT_EQ(r.seed, 2147483647);
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.date, at(14, 18, 5));
  }
}

TEST(RunHistory, NewestFirstAndTheOldestGoesPastTheCapacity) {
  RunHistory history;
  history.add(record(1));
  history.add(record(2));
  EXPECT_EQ(seedsOf(history), (std::vector<std::int64_t>{2, 1}));
  for (std::int64_t seed = 3; seed <= 101; ++seed) history.add(record(seed));
  // 101 rounds have been added and seeds 2 to 101 remain, so the capacity is 100 and each add
  // beyond it pushes one round off the back.
  ASSERT_EQ(history.size(), RunHistory::kCapacity);
  EXPECT_EQ(history.records().front().seed, 101);
  EXPECT_EQ(history.records().back().seed, 2) << "round 1, the oldest, went";
}

TEST(RunHistory, AProfileWritesItsRoundsLastAndReadsThemBack) {
  PlayerSave save = PlayerSave::create("Ada", at(1, 9, 0), AchievementDataService::instance());
  // The empty name stands for a round without a favorite. It is written as null and must come back
  // as empty, or the comparison of histories below would fail.
  save.runHistory.add(record(7, false, ""));
  save.runHistory.add(record(12, true, "Castle"));
  const Json json = Json::parse(save.encode());
  ASSERT_EQ(json.size(), 7u);
  // ordered_json keeps members as they were written, which makes the last key meaningful; the
  // plain json type would sort them.
  EXPECT_EQ(std::prev(json.end()).key(), "runHistory");
  EXPECT_EQ(json["runHistory"].dump(),
            R"([{"date":"2025-03-14T18:12:00.000","seed":12,"won":true,"turnsSurvived":15,)"
            R"("piecesKilled":24,"favoritePiece":"Castle"},)"
            R"({"date":"2025-03-14T18:07:00.000","seed":7,"won":false,"turnsSurvived":10,)"
            R"("piecesKilled":14,"favoritePiece":null}])");

  const PlayerSave back = PlayerSave::decode(save.encode(), AchievementDataService::instance());
  EXPECT_EQ(back.runHistory, save.runHistory);
  EXPECT_TRUE(back.problems.empty());
  // Encoding the decoded profile again catches a loss that the comparison of members might miss,
  // since the text has to match to the character.
  EXPECT_EQ(back.encode(), save.encode());
}

// Only an abandoned round says so, last, so a profile of won and lost rounds
// reads and writes as it always did.
TEST(RunHistory, AnAbandonedRoundIsKeptAsAbandoned) {
  // won and abandoned are both passed as true, a pair the reader refuses. ofRound settles it in
  // favor of abandoned, so no record it makes can run into that refusal.
  const RunRecord abandoned = RunRecord::ofRound(Statistics::raw(), 3, true, at(1, 9, 0), true);
  EXPECT_FALSE(abandoned.won) << "an abandoned round is never won";
  EXPECT_TRUE(abandoned.abandoned);
  const Json json = abandoned.toJson();
  EXPECT_EQ(std::prev(json.end()).key(), "abandoned");
  EXPECT_EQ(RunRecord::fromJson(json), abandoned);
  const Json lost = RunRecord::ofRound(Statistics::raw(), 3, false, at(1, 9, 0)).toJson();
  EXPECT_FALSE(lost.contains("abandoned"));
  EXPECT_FALSE(RunRecord::fromJson(lost).abandoned);
}

// The day of a daily round and the name of the replay are written only when
// there are any, after the rest, so a record without them is as it was.
TEST(RunHistory, TheDayAndTheReplayAreKeptWhenThereAreAny) {
  RunRecord daily = record(4, true);
  daily.daily = "2025-03-14";
  daily.replay = "20250314-180400-4";
  const Json json = daily.toJson();
  // With both present, daily is second to last and replay is last. Either may be missing without
  // the other being affected.
  EXPECT_EQ(std::prev(json.end(), 2).key(), "daily");
  EXPECT_EQ(std::prev(json.end()).key(), "replay");
  EXPECT_EQ(RunRecord::fromJson(json), daily);
  const Json plain = record(4, true).toJson();
  EXPECT_FALSE(plain.contains("daily"));
  EXPECT_FALSE(plain.contains("replay"));
  EXPECT_EQ(RunRecord::fromJson(plain), record(4, true));
}

TEST(RunHistory, TheBestDailyRoundIsAWinThenTheLongestThenTheMostKillsThenTheEarliest) {
  // Builds a round from just what the ranking looks at. A null day leaves daily unset, as for a
  // round that was not a daily one, and minute serves as both the date and the seed by which the
  // winner is recognized.
  const auto run = [](const char* day, bool won, int turns, int kills, int minute) {
    RunRecord r;
    if (day) r.daily = day;
    r.won = won;
    r.turnsSurvived = turns;
    r.piecesKilled = kills;
    r.date = at(14, 10, minute);
    r.seed = minute;  // tells them apart
    return r;
  };
  struct Case {
    std::vector<RunRecord> played;  // in the order played
    std::optional<std::int64_t> best;
  };
  const char* today = "2025-03-14";
  const char* yesterday = "2025-03-13";
  // Each case lets one rule decide against the next. A win with 3 kills beats a loss with 40, six
  // turns without a kill beat five turns with 40, and at equal turns 5 kills beat 4. The strongest
  // rounds in the mix belong to another day or to none, and must be ignored. The last two cases
  // are full ties played in both orders: minute 1 wins each time, so the date decides and not the
  // place in the list.
  for (const Case& c : {
           Case{{}, std::nullopt},
           Case{{run(nullptr, true, 26, 50, 1), run(yesterday, true, 26, 50, 2)}, std::nullopt},
           Case{{run(today, false, 20, 40, 1), run(today, true, 26, 3, 2),
                 run(nullptr, true, 26, 99, 3)},
                2},
           Case{{run(today, false, 5, 40, 1), run(today, false, 6, 0, 2)}, 2},
           Case{{run(today, false, 6, 4, 1), run(today, false, 6, 5, 2),
                 run(yesterday, false, 9, 9, 3)},
                2},
           Case{{run(today, false, 6, 5, 1), run(today, false, 6, 5, 2)}, 1},
           Case{{run(today, false, 6, 5, 3), run(today, false, 6, 5, 1)}, 1},
       }) {
    RunHistory history;
    for (const RunRecord& r : c.played) history.add(r);
    const auto best = bestDailyRun(history, today);
    // An assertion rather than an expectation, since a mismatch would leave one of the two
    // optionals empty where both are read below.
    ASSERT_EQ(best.has_value(), c.best.has_value());
    if (best) {
      EXPECT_EQ(best->seed, *c.best);
    }
  }
  RunHistory abandoned;
  // left has the longer list of kills but no win, so the finished round with 0 kills has to come
  // out ahead of it.
  RunRecord left = run(today, false, 9, 9, 1);
  left.abandoned = true;
  abandoned.add(left);
  abandoned.add(run(today, true, 26, 0, 2));
  EXPECT_EQ(bestDailyRun(abandoned, today)->seed, 2) << "an abandoned round is no win";
}

// A profile from before the history, and one with no round yet, are the same
// six-member document: nothing in the file changes until a round is over.
TEST(RunHistory, WithoutRoundsTheDocumentHasNoHistoryMember) {
  const PlayerSave fresh =
      PlayerSave::create("Ada", at(1, 9, 0), AchievementDataService::instance());
  const std::string text = fresh.encode();
  // Searching the text itself rules out an empty list or a null as well, either of which would
  // change the profile's document before a round was over.
  EXPECT_EQ(text.find("runHistory"), std::string::npos);
  const PlayerSave back = PlayerSave::decode(text, AchievementDataService::instance());
  EXPECT_TRUE(back.runHistory.empty());
  EXPECT_TRUE(back.problems.empty());
  EXPECT_EQ(back.encode(), text);
}

// The reader looks members up by name and passes over the others: that is
// how a game that knows no history reads a profile that has one, and how this
// one reads members added after it.
TEST(RunHistory, MembersTheReaderDoesNotKnowArePassedOver) {
  PlayerSave save = PlayerSave::create("Ada", at(1, 9, 0), AchievementDataService::instance());
  save.runHistory.add(record(5));
  Json doc = Json::parse(save.encode());
  // The unknown member carries a runHistory of its own, with entries that are no rounds. A reader
  // that searched below the top level would pick it up and report problems.
  doc["addedLater"] = Json::parse(R"({"runHistory":[1,2,3],"x":null})");
  const PlayerSave back = PlayerSave::fromJson(doc, AchievementDataService::instance());
  EXPECT_EQ(back.playerName, "Ada");
  EXPECT_EQ(back.runHistory, save.runHistory);
  EXPECT_EQ(back.encode(), save.encode()) << "the unknown member is not written back";

  // What a reader without the history needs is where it always was: less its
  // last member, the document is that of the profile without its rounds.
  Json six = Json::parse(save.encode());
  // Taking the member out of the document must give the same text as emptying the history in the
  // profile. This holds only while no other member depends on the rounds.
  six.erase("runHistory");
  PlayerSave withoutRounds = save;
  withoutRounds.runHistory = RunHistory();
  EXPECT_EQ(six.dump(), withoutRounds.encode());
}

TEST(RunHistory, ABrokenRoundIsLeftOutAndTheRestOfTheProfileStays) {
  struct Case {
    const char* entry;
    const char* problem;
  };
  // Apart from the first, which is no object, each entry is complete but for a single fault, so
  // the problem text can come from one rule alone. Some faults are a matter of range: 2147483648
  // is one above the highest seed, and 2025 is no leap year, so its February 29 is no day. The
  // replay name with a path in it is refused because a plain file name is wanted.
  const std::vector<Case> cases = {
      {R"(12)", "not a JSON object"},
      {R"({"seed":1,"won":true,"turnsSurvived":1,"piecesKilled":1,"favoritePiece":null})",
       R"("date" is missing)"},
      {R"({"date":"2025-02-30T10:00:00.000","seed":1,"won":true,"turnsSurvived":1,)"
       R"("piecesKilled":1,"favoritePiece":null})",
       R"("date" is not an ISO 8601 date)"},
      {R"({"date":"2025-03-14T10:00:00.000","seed":-1,"won":true,"turnsSurvived":1,)"
       R"("piecesKilled":1,"favoritePiece":null})",
       R"("seed" is not a round's seed)"},
      {R"({"date":"2025-03-14T10:00:00.000","seed":2147483648,"won":true,"turnsSurvived":1,)"
       R"("piecesKilled":1,"favoritePiece":null})",
       R"("seed" is not a round's seed)"},
      {R"({"date":"2025-03-14T10:00:00.000","seed":1.5,"won":true,"turnsSurvived":1,)"
       R"("piecesKilled":1,"favoritePiece":null})",
       R"("seed" is not an integer)"},
      {R"({"date":"2025-03-14T10:00:00.000","seed":1,"won":"yes","turnsSurvived":1,)"
       R"("piecesKilled":1,"favoritePiece":null})",
       R"("won" is not true or false)"},
      {R"({"date":"2025-03-14T10:00:00.000","seed":1,"won":true,"turnsSurvived":-2,)"
       R"("piecesKilled":1,"favoritePiece":null})",
       R"("turnsSurvived" is negative)"},
      {R"({"date":"2025-03-14T10:00:00.000","seed":1,"won":true,"turnsSurvived":1,)"
       R"("favoritePiece":null})",
       R"("piecesKilled" is missing)"},
      {R"({"date":"2025-03-14T10:00:00.000","seed":1,"won":true,"turnsSurvived":1,)"
       R"("piecesKilled":1,"favoritePiece":7})",
       R"("favoritePiece" is neither a name nor null)"},
      {R"({"date":"2025-03-14T10:00:00.000","seed":1,"won":false,"turnsSurvived":1,)"
       R"("piecesKilled":1,"favoritePiece":null,"abandoned":1})",
       R"("abandoned" is not true or false)"},
      {R"({"date":"2025-03-14T10:00:00.000","seed":1,"won":true,"turnsSurvived":1,)"
       R"("piecesKilled":1,"favoritePiece":null,"abandoned":true})",
       R"("abandoned" is true for a round that was won)"},
      {R"({"date":"2025-03-14T10:00:00.000","seed":1,"won":true,"turnsSurvived":1,)"
       R"("piecesKilled":1,"favoritePiece":null,"daily":"2025-02-29"})",
       R"("daily" is not a day "YYYY-MM-DD")"},
      {R"({"date":"2025-03-14T10:00:00.000","seed":1,"won":true,"turnsSurvived":1,)"
       R"("piecesKilled":1,"favoritePiece":null,"daily":20250314})",
       R"("daily" is not a day "YYYY-MM-DD")"},
      {R"({"date":"2025-03-14T10:00:00.000","seed":1,"won":true,"turnsSurvived":1,)"
       R"("piecesKilled":1,"favoritePiece":null,"replay":"../../saves/save"})",
       R"("replay" is not the name of a replay file)"},
      {R"({"date":"2025-03-14T10:00:00.000","seed":1,"won":true,"turnsSurvived":1,)"
       R"("piecesKilled":1,"favoritePiece":null,"replay":""})",
       R"("replay" is not the name of a replay file)"},
  };
  PlayerSave save = PlayerSave::create("Ada", at(1, 9, 0), AchievementDataService::instance());
  save.runHistory.add(record(1));
  save.runHistory.add(record(2));
  const Json good = Json::parse(save.encode());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Json doc = good;
    auto& list = doc["runHistory"];
    // The broken entry goes between the two good ones, at index 1, which is the number the problem
    // line gives. Both neighbors must survive, so reading may neither stop at the fault nor drop
    // what came before it.
    list.insert(list.begin() + 1, Json::parse(c.entry));
    const PlayerSave back = PlayerSave::fromJson(doc, AchievementDataService::instance());
    EXPECT_EQ(back.playerName, "Ada");
    EXPECT_EQ(back.options, save.options);
    EXPECT_EQ(*back.achievements, *save.achievements);
    EXPECT_EQ(seedsOf(back.runHistory), (std::vector<std::int64_t>{2, 1}));
    // One broken entry yields one line. The prefix says where it was and the case's text says why.
    ASSERT_EQ(back.problems.size(), 1u);
    const std::string& problem = back.problems[0];
    EXPECT_EQ(problem.rfind("RunHistory: entry 1: ", 0), 0u) << problem;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

TEST(RunHistory, AHistoryThatIsNoListCostsOnlyTheHistory) {
  // A null counts as a wrong type too. That differs from a missing member, which reads as an empty
  // history without any problem.
  for (const char* member : {R"({"seed":1})", R"("lots")", "null"}) {
    SCOPED_TRACE(member);
    Json doc = Json::parse(
        PlayerSave::create("Ada", at(1, 9, 0), AchievementDataService::instance()).encode());
    doc["runHistory"] = Json::parse(member);
    const PlayerSave back = PlayerSave::fromJson(doc, AchievementDataService::instance());
    EXPECT_EQ(back.playerName, "Ada");
    EXPECT_TRUE(back.runHistory.empty());
    EXPECT_EQ(back.problems, std::vector<std::string>{"RunHistory: not a JSON array"});
  }
}

TEST(RunHistory, ReadingKeepsTheNewestRoundsUpToTheCapacity) {
  Json list = Json::array();
  // The list is built directly, because a RunHistory would never hold 102 rounds. Its front counts
  // as the newest, so seed 0 is the newest here, the reverse of the tests that use add().
  for (std::int64_t seed = 0; seed < 102; ++seed) list.push_back(record(seed).toJson());
  const auto read = RunHistory::fromJson(list);
  ASSERT_EQ(read.history.size(), RunHistory::kCapacity);
  EXPECT_EQ(read.history.records().front().seed, 0);
  EXPECT_EQ(read.history.records().back().seed, 99);
  // Seeds 100 and 101 lie past the capacity. Each is reported, so a shortened history does not go
  // unnoticed.
  EXPECT_EQ(read.problems.size(), 2u);
}

}  // namespace
}  // namespace morvane
