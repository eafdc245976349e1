/*
 * Checks how a player profile is turned into JSON text and read back, together with the ISO 8601
 * dates it carries. Two fixed points describe the same profile: known() builds it in memory and
 * kKnownDocument is its exact text, so a change to one needs the matching change to the other.
 * Many tests parse that text, alter one spot, decode the result and compare it with what should
 * come out. Reading has two kinds of bad outcome: a document of the wrong shape throws
 * JsonReadError, while a well-formed one with an impossible value loads and leaves a note in
 * problems.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "models/json_read.h"
#include "models/player_save.h"
#include "services/achievement_data_service.h"
#include "utils/date_time.h"

namespace morvane {
namespace {

using namespace std::chrono;
using Json = nlohmann::ordered_json;

// Builds a wall-clock time from its calendar parts without consulting a time zone, so expected
// values are the same on every machine. The day becomes a duration since the epoch first, and the
// smaller units are added to it.
LocalDateTime at(int y, unsigned mo, unsigned d, int h, int mi, int s, long us) {
  return LocalDateTime{local_days{year{y} / mo / d}.time_since_epoch()} + hours{h} + minutes{mi} +
         seconds{s} + microseconds{us};
}

// The indexes are positions in the achievement list, counted from 0: "Novice" is the second entry
// of kKnownDocument and "Peashooter" the eighth. Reordering the achievement data would break both
// this helper and the document.
Achievements progressed() {
  Achievements a(AchievementDataService::instance());
  a.achievements[1].progress = 1;    // Novice
  a.achievements[7].progress = 300;  // Peashooter
  return a;
}

PlayerSave known() {
  // The non-ASCII letter in the name and the microseconds that are not whole milliseconds are
  // deliberate inputs: they show that the text keeps UTF-8 as it is and writes six decimals when
  // three are not enough.
  PlayerSave save = PlayerSave::create("Zoë", at(2024, 3, 5, 14, 7, 9, 123456),
                                       AchievementDataService::instance());
  // effectsVolume is not named here, so it keeps its default, which kKnownDocument shows as 0.75.
  // The other values differ from their defaults, so a member lost on the way would show.
  save.options = Options().copyWith({.windowMode = WindowMode::windowed,
                                     .aspectRatio = 1.9,
                                     .uiScaling = 1.2,
                                     .masterVolume = 0.5,
                                     .musicVolume = 0.25,
                                     .screenTransitions = false});
  save.achievements = std::make_shared<Achievements>(progressed());
  Statistics best;
  best.turnsSurvived = 12;
  best.piecesKilled = 30;
  save.bestRoundStatistics = std::make_shared<Statistics>(best);
  Statistics total;
  total.roundsPlayed = 3;
  // Five billion does not fit in 32 bits, so this counter also proves that the width survives
  // writing and reading.
  total.damageDealt = 5'000'000'000;
  total.pieceUsage.add("Rook", 4);
  total.effectUsage.add("Damage", 9);
  save.cumulativeStatistics = std::make_shared<Statistics>(total);
  return save;
}

// The run of seven counters that are zero in the best round, with the trailing comma that joins it
// to the next member. It has to stay defined above kKnownDocument, which is built from it during
// start-up in order of definition.
const std::string kZeroCounters =
    R"("piecesBought":0,"piecesLost":0,"damageDealt":0,"damageTaken":0,"pawnsGained":0,)"
    R"("pawnsSpent":0,"roundsWon":0,)";

// The comparison is by bytes, so member order, number format and the lack of spaces all count.
// There is no playback speed in it: known() leaves the speed at its default, and the writer is
// expected to omit it then.
const std::string kKnownDocument =
    R"({"playerName":"Zoë","createdDate":"2024-03-05T14:07:09.123456",)"
    R"("options":{"windowMode":"windowed","aspectRatio":1.9,"uiScaling":1.2,"masterVolume":0.5,)"
    R"("effectsVolume":0.75,"musicVolume":0.25,"screenTransitions":false},)"
    R"("achievements":{"achievements":[{"data":"Get up again","progress":0},)"
    R"({"data":"Novice","progress":1},{"data":"Master","progress":0},)"
    R"({"data":"Grandmaster","progress":0},{"data":"Survivalist","progress":0},)"
    R"({"data":"Here to stay","progress":0},{"data":"Call me Winston","progress":0},)"
    R"({"data":"Peashooter","progress":300},{"data":"Hand cannon","progress":0},)"
    R"({"data":"Body cannon","progress":0},{"data":"Local brawler","progress":0},)"
    R"({"data":"Strongman","progress":0},{"data":"Armstrong","progress":0},)"
    R"({"data":"Hunter king","progress":0},{"data":"Warrior king","progress":0},)"
    R"({"data":"Warmonger king","progress":0},{"data":"Just spare change","progress":0},)"
    R"({"data":"Deep pockets","progress":0},{"data":"Use my credit","progress":0}]},)"
    R"("bestRoundStatistics":{"turnsSurvived":12,"piecesKilled":30,)" +
    kZeroCounters + R"("roundsPlayed":0,"pieceUsage":{},"effectUsage":{}},)" +
    R"("cumulativeStatistics":{"turnsSurvived":0,"piecesKilled":0,"piecesBought":0,)"
    R"("piecesLost":0,"damageDealt":5000000000,"damageTaken":0,"pawnsGained":0,"pawnsSpent":0,)"
    R"("roundsWon":0,"roundsPlayed":3,"pieceUsage":{"Rook":4},"effectUsage":{"Damage":9}}})";

TEST(PlayerSaveTest, AKnownProfileIsWrittenByteForByte) {
  EXPECT_EQ(known().encode(), kKnownDocument);
}

TEST(PlayerSaveTest, ANewProfileHasDefaultsAndEveryAchievementAtZero) {
  const PlayerSave save =
      PlayerSave::create("Ada", at(2025, 1, 2, 3, 4, 5, 0), AchievementDataService::instance());
  EXPECT_EQ(save.options, Options());
  EXPECT_EQ(*save.achievements, Achievements(AchievementDataService::instance()));
  EXPECT_EQ(*save.bestRoundStatistics, Statistics::raw());
  EXPECT_EQ(*save.cumulativeStatistics, Statistics::raw());
  // rfind with position 0 can match only at the very start, so this tests a prefix and leaves the
  // rest of the text open. The date shows that three decimals are written even when the fraction
  // is zero.
  EXPECT_EQ(save.encode().rfind(R"({"playerName":"Ada","createdDate":"2025-01-02T03:04:05.000",)"
                                R"("options":{"windowMode":"fullscreen","aspectRatio":null,)",
                                0),
            0u);
}

TEST(PlayerSaveTest, ReadingBackGivesTheSameProfileToTheMicrosecond) {
  const PlayerSave save = known();
  const PlayerSave back = PlayerSave::decode(save.encode(), AchievementDataService::instance());
  EXPECT_EQ(back.playerName, save.playerName);
  EXPECT_EQ(back.createdDate, save.createdDate);
  EXPECT_EQ(back.options, save.options);
  // An assertion rather than an expectation, because the loop below indexes 19 entries and must
  // not run on a shorter list.
  ASSERT_EQ(back.achievements->achievements.size(), 19u);
  for (std::size_t i = 0; i < 19; ++i) {
    EXPECT_EQ(back.achievements->achievements[i], save.achievements->achievements[i]) << i;
  }
  EXPECT_EQ(*back.bestRoundStatistics, *save.bestRoundStatistics);
  EXPECT_EQ(*back.cumulativeStatistics, *save.cumulativeStatistics);
  EXPECT_EQ(back.encode(), kKnownDocument);
}

TEST(PlayerSaveTest, ThePlaybackSpeedTravelsWithTheOptionsAndDefaultsTo1x) {
  PlayerSave save = known();
  // A speed other than the default has to appear in the text, or decoding could not return it.
  save.options = save.options.copyWith({.playbackSpeed = PlaybackSpeed::x4});
  EXPECT_EQ(
      PlayerSave::decode(save.encode(), AchievementDataService::instance()).options.playbackSpeed,
      PlaybackSpeed::x4);
  // kKnownDocument was written before the speed existed.
  EXPECT_EQ(
      PlayerSave::decode(kKnownDocument, AchievementDataService::instance()).options.playbackSpeed,
      PlaybackSpeed::x1);
}

TEST(PlayerSaveTest, ReadingKeepsExactlyTheListedAchievements) {
  Json doc = Json::parse(kKnownDocument);
  auto& list = doc["achievements"]["achievements"];
  // Removing 7 of the 19 entries leaves 12, and the entry at index 7 moves to index 0. An entry
  // must therefore be matched to its achievement by title: matching by position would give
  // Peashooter's 300 to "Get up again". Missing entries are not filled in.
  list.erase(list.begin(), list.begin() + 7);  // "Peashooter" comes first now
  const PlayerSave back = PlayerSave::fromJson(doc, AchievementDataService::instance());
  ASSERT_EQ(back.achievements->achievements.size(), 12u);
  EXPECT_EQ(back.achievements->achievements[0].data->title, "Peashooter");
  EXPECT_EQ(back.achievements->achievements[0].progress, 300);
}

TEST(PlayerSaveTest, DatesCarryMicrosecondsOnlyWhenThereAreSome) {
  struct Case {
    LocalDateTime time;
    std::string text;
  };
  // Each case is checked in both directions. A single microsecond needs its leading zeros,
  // "000001", and the year 999 is padded to four digits.
  for (const Case& c : {Case{at(2024, 3, 5, 14, 7, 9, 123000), "2024-03-05T14:07:09.123"},
                        Case{at(2024, 3, 5, 14, 7, 9, 123456), "2024-03-05T14:07:09.123456"},
                        Case{at(2024, 3, 5, 14, 7, 9, 1), "2024-03-05T14:07:09.000001"},
                        Case{at(999, 12, 31, 0, 0, 0, 0), "0999-12-31T00:00:00.000"},
                        Case{at(2024, 2, 29, 23, 59, 59, 999999), "2024-02-29T23:59:59.999999"}}) {
    EXPECT_EQ(formatIso8601(c.time), c.text);
    EXPECT_EQ(parseIso8601(c.text), c.time) << c.text;
  }
}

TEST(PlayerSaveTest, DateReaderTakesIso8601FormsAndRefusesTheRest) {
  struct Case {
    std::string text;
    std::optional<LocalDateTime> time;
  };
  const auto noon = at(2024, 3, 5, 12, 0, 0, 0);
  // Separators are all or nothing within a date or a time: "20240305T120000" passes, but
  // "2024-0305" and "2024-03-05T1200" mix the two styles and fail. Minutes and seconds may be left
  // out, yet a bare "T" or a trailing "." promises digits that never come. The last case holds ten
  // valid characters and a zero byte, so the reader must use the string's full length rather than
  // stop at the zero.
  const std::vector<Case> cases = {
      {"2024-03-05", at(2024, 3, 5, 0, 0, 0, 0)},
      {"2024-03-05T12:00", noon},
      {"2024-03-05 12:00:00", noon},
      {"20240305T120000", noon},
      {"2024-03-05T12:00:00,5", noon + milliseconds{500}},
      {"2024-03-05T12:00:00.1234567", noon + microseconds{123456}},  // cut, not rounded
      {"2024-13-05", std::nullopt},
      {"2023-02-29", std::nullopt},
      {"2024-03-05T24:00:00", std::nullopt},
      {"2024-03-05T12:60", std::nullopt},
      {"2024-03-05T12:00:61", std::nullopt},
      {"2024-03-05T12", at(2024, 3, 5, 12, 0, 0, 0)},
      {"2024-0305", std::nullopt},
      {"2024-03-05T1200", std::nullopt},
      {"2024-03-05T12:00:00.", std::nullopt},
      {"2024-03-05T", std::nullopt},
      {"24-03-05", std::nullopt},
      {"2024-03-05T12:00:00+25:00", std::nullopt},
      {"2024-03-05T12:00:00 extra", std::nullopt},
      {"yesterday", std::nullopt},
      {"", std::nullopt},
      {std::string("2024-03-05\0", 11), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseIso8601(c.text), c.time) << c.text;
  }
  // A zone names a moment; it is read as that moment on the local clock.
  const auto utc = parseIso8601("2024-03-05T12:00:00Z");
  // 14:30 at two and a half hours ahead of UTC is 12:00 UTC, the same moment as the line above.
  const auto shifted = parseIso8601("2024-03-05T14:30:00+02:30");
  // Both results are dereferenced next, which is undefined for an empty optional, so the test
  // stops here if either was refused.
  ASSERT_TRUE(utc && shifted);
  EXPECT_EQ(*utc, *shifted);
  // The expected value goes through the local zone as well, so the check holds whatever zone the
  // machine is set to.
  EXPECT_EQ(*utc, toLocalDateTime(sys_days{year{2024} / 3 / 5} + hours{12}));
}

TEST(PlayerSaveTest, MalformedDocumentsAreRefusedNamingTheMember) {
  struct Case {
    std::string document;
    std::string message;
  };
  // Replaces one top-level member, or removes it when value is empty. The value is JSON text, not
  // a plain string: "20240305" puts in a number, and a string needs its own quotes inside.
  auto with = [](const std::string& member, const std::string& value) {
    Json doc = Json::parse(kKnownDocument);
    if (value.empty())
      doc.erase(member);
    else
      doc[member] = Json::parse(value);
    return doc.dump();
  };
  // Does the same for a member deeper down, named by a JSON pointer such as
  // "/achievements/achievements/3/data", where 3 is an array index.
  auto nested = [](const std::string& path, const std::string& value) {
    Json doc = Json::parse(kKnownDocument);
    doc[Json::json_pointer(path)] = Json::parse(value);
    return doc.dump();
  };
  // Edits the raw text for damage that a parsed document cannot hold: parsing 1e400 would already
  // throw here, and an unclosed brace has no parsed form. The text in from must occur in the
  // document, because replace throws when find returns npos.
  auto replaced = [](const std::string& from, const std::string& to) {
    std::string text = kKnownDocument;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Each message is only a part of the full text, searched for below. A fault inside a nested
  // object names the outer member first and then the inner one, as in "bestRoundStatistics"
  // followed by "piecesLost". The last two documents test the limits on depth and on size.
  const std::vector<Case> cases = {
      {"", "PlayerSave: not JSON"},
      {"{\"playerName\":", "PlayerSave: not JSON"},
      {kKnownDocument + "x", "PlayerSave: not JSON"},
      {"\"\xff\"", "PlayerSave: not JSON"},
      {"[]", "PlayerSave: not a JSON object"},
      {with("playerName", ""), "PlayerSave: member \"playerName\" is missing"},
      {with("playerName", "7"), "member \"playerName\" is not a string"},
      {with("createdDate", ""), "member \"createdDate\" is missing"},
      {with("createdDate", "20240305"), "member \"createdDate\" is not a string"},
      {with("createdDate", "\"2024-02-30T00:00:00.000\""),
       "member \"createdDate\" is not an ISO 8601 date"},
      {with("options", ""), "member \"options\" is missing"},
      {with("options", "[]"), "member \"options\" is not an object"},
      {with("achievements", "null"), "member \"achievements\" is not an object"},
      {nested("/achievements/achievements", "{}"),
       "member \"achievements\": Achievements: member \"achievements\" is not an array"},
      {nested("/achievements/achievements/3/data", "\"Champion\""), "Champion"},
      {nested("/achievements/achievements/3/progress", "1.5"), "\"progress\" is not an integer"},
      {with("bestRoundStatistics", ""), "member \"bestRoundStatistics\" is missing"},
      {nested("/bestRoundStatistics/piecesLost", "\"3\""),
       "member \"bestRoundStatistics\": Statistics: member \"piecesLost\" is not an integer"},
      {nested("/cumulativeStatistics/pieceUsage/Rook", "2.0"),
       "member \"cumulativeStatistics\": Statistics: member \"pieceUsage\" entry \"Rook\""},
      {with("cumulativeStatistics", "\"none\""),
       "member \"cumulativeStatistics\" is not an object"},
      {replaced("\"masterVolume\":0.5", "\"masterVolume\":1e400"),
       "PlayerSave: a number is too large to hold: "},
      {replaced("\"masterVolume\":0.5", "\"masterVolume\":-1e400"),
       "number overflow parsing '-1e400' (after member \"masterVolume\")"},
      {replaced("\"Rook\":4}", "\"Rook\":4"), "not JSON: [json.exception.parse_error"},
      {std::string(100000, '[') + std::string(100000, ']'), "nested more than 32 levels"},
      {R"({"playerName":")" + std::string(PlayerSave::kMaxDocumentBytes, 'a') + "\"}",
       "longer than"},
  };
  for (const auto& c : cases) {
    // Some documents are very long, so a failure shows just their first 120 bytes.
    SCOPED_TRACE(c.document.substr(0, 120));
    try {
      PlayerSave::decode(c.document, AchievementDataService::instance());
      // Reached only when decode returns normally. An exception of another type is not caught
      // below and fails the test too.
      ADD_FAILURE() << "accepted";
    } catch (const JsonReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// A well-formed profile that holds what no play and no setting can produce
// loads with that member as the game would have it, and the rest as it stands;
// each such member is noted once.
TEST(PlayerSaveTest, DamagedValuesLoadAsTheirDefaultsAndTheRestAsItStands) {
  // One damaged value: where it goes, what is put there, and what the writer should give back
  // after loading.
  struct Case {
    std::string pointer;
    Json damaged;
    Json loaded;  // null: the member is absent
  };
  // Name length is counted in UTF-16 units. Twelve of these make 24, the longest name kept; a
  // thirteenth would need 26 and is dropped whole instead of being split.
  const std::string emoji = "\xF0\x9F\x90\xB4";  // U+1F434, two UTF-16 units
  std::string twelve;
  for (int i = 0; i < 12; ++i) twelve += emoji;
  // Options fall back to the default, not to the known value: screenTransitions is false in the
  // document and loads as true. A bad counter becomes 0, but a bad usage entry disappears. In the
  // "Letters X" name the first 24 characters end in a space, so 23 remain after the second trim.
  // The name with 23 letters b and two accented letters has 25 units and loses one letter, though
  // its bytes number 27.
  const std::vector<Case> cases = {
      {"/options/windowMode", "borderless", "fullscreen"},
      {"/options/screenTransitions", nullptr, true},
      {"/options/aspectRatio", 1e9, nullptr},
      {"/options/aspectRatio", 1e-4, nullptr},
      {"/options/uiScaling", 1e2, 1.0},
      {"/options/uiScaling", 1e-300, 1.0},
      {"/options/masterVolume", 2.0, 1.0},
      {"/options/musicVolume", -0.25, 0.75},
      {"/playerName", std::string(1 << 20, 'a'), std::string(24, 'a')},
      {"/playerName", "  Ada Lovelace\t", "Ada Lovelace"},
      {"/playerName", "", "Player"},
      {"/playerName", " \xE3\x80\x80 \n", "Player"},  // U+3000 is white space too
      {"/playerName", "The Twenty-Four Letters X" + std::string(1000, ' '),
       "The Twenty-Four Letters"},  // cut, then trimmed again
      {"/playerName", twelve + emoji, twelve},
      {"/playerName", std::string(23, 'b') + "\xC3\xA9\xC3\xA9", std::string(23, 'b') + "\xC3\xA9"},
      {"/achievements/achievements/1/progress", -1, 0},
      {"/achievements/achievements/7/progress", INT64_MAX, 0},
      {"/bestRoundStatistics/piecesKilled", -30, 0},
      {"/cumulativeStatistics/damageDealt", INT64_MAX, 0},
      {"/cumulativeStatistics/pawnsSpent", UINT64_MAX, 0},
      {"/cumulativeStatistics/roundsPlayed", (std::int64_t{1} << 53) + 1, 0},
      {"/cumulativeStatistics/pieceUsage/Rook", -4, nullptr},
      {"/cumulativeStatistics/effectUsage/Damage", INT64_MIN, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer + " " + c.damaged.dump().substr(0, 40));
    Json doc = Json::parse(kKnownDocument);
    doc[Json::json_pointer(c.pointer)] = c.damaged;
    const PlayerSave back = PlayerSave::decode(doc.dump(), AchievementDataService::instance());

    // Starting again from the undamaged document means the comparison below also proves that no
    // other member changed.
    Json expected = Json::parse(kKnownDocument);
    // This name hides the helper at() for the rest of the loop body.
    const Json::json_pointer at(c.pointer);
    // A null result means two things. An option without a value is still written, as null, while a
    // usage entry without a valid count is not written, so it is erased from the expected text.
    if (c.loaded.is_null() && at.parent_pointer().back() != "options") {
      expected[at.parent_pointer()].erase(at.back());
    } else {
      expected[at] = c.loaded;
    }
    EXPECT_EQ(back.encode(), expected.dump());
    // Exactly one note, and the check must stop here if there is none, since the first entry is
    // read next.
    ASSERT_EQ(back.problems.size(), 1u);
    const std::string& problem = back.problems[0];
    EXPECT_NE(problem.find(json_read::quoted(at.back())), std::string::npos) << problem;
    EXPECT_LT(problem.size(), 400u) << "the log gets no megabyte of name";
  }
  // The limit itself is a count play could still reach.
  Json doc = Json::parse(kKnownDocument);
  // This is 9007199254740992. The table above has the next whole number, which is refused and
  // becomes 0.
  doc["cumulativeStatistics"]["roundsPlayed"] = std::int64_t{1} << 53;
  const PlayerSave atLimit = PlayerSave::decode(doc.dump(), AchievementDataService::instance());
  EXPECT_EQ(atLimit.cumulativeStatistics->roundsPlayed, std::int64_t{1} << 53);
  EXPECT_TRUE(atLimit.problems.empty());
  // Above the goal but within the limit stays as it stands: nothing adds to a
  // complete achievement.
  doc["achievements"]["achievements"][1]["progress"] = 5;
  EXPECT_EQ(PlayerSave::decode(doc.dump(), AchievementDataService::instance())
                .achievements->achievements[1]
                .progress,
            5);
}

// Each member an object gains costs the reader time in proportion to those
// before it: a file of hundreds of thousands held start-up for minutes.
TEST(PlayerSaveTest, ObjectsLargerThanAnyProfileHoldsAreCutAndTheRestReads) {
  Json doc = Json::parse(kKnownDocument);
  auto& usage = doc["cumulativeStatistics"]["pieceUsage"];
  // With "Rook" this makes 301 entries. The first 256 in document order stay: "Rook" and "Kind 0"
  // to "Kind 254", so 45 are cut.
  for (int i = 0; i < 300; ++i) usage["Kind " + std::to_string(i)] = 1;
  // The six real members and these 300 make 306, so 50 more are cut at the top level. The real
  // ones survive because they come first.
  for (int i = 0; i < 300; ++i) doc["note " + std::to_string(i)] = i;
  const PlayerSave back = PlayerSave::decode(doc.dump(), AchievementDataService::instance());
  EXPECT_EQ(back.cumulativeStatistics->pieceUsage.size(), 256u);
  EXPECT_EQ(back.cumulativeStatistics->pieceUsage.count("Rook"), 4);
  EXPECT_EQ(back.cumulativeStatistics->pieceUsage.count("Kind 254"), 1);
  EXPECT_FALSE(back.cumulativeStatistics->pieceUsage.contains("Kind 255"));
  // effectUsage follows pieceUsage in the text, so this shows that reading goes on properly after
  // the cut.
  EXPECT_EQ(back.cumulativeStatistics->effectUsage, known().cumulativeStatistics->effectUsage);
  EXPECT_EQ(back.options, known().options);
  // Both cuts share one note: 45 and 50 give the 95 members, and the place named is the first cut.
  ASSERT_EQ(back.problems.size(), 1u);
  EXPECT_NE(back.problems[0].find("95 members"), std::string::npos) << back.problems[0];
  EXPECT_NE(back.problems[0].find("after member \"Kind 254\""), std::string::npos);

  // Nor does a long member name make a long message.
  try {
    // The text ends after the colon, so parsing fails just behind a member name of 1048576
    // letters. The message may quote only its beginning.
    PlayerSave::decode("{\"" + std::string(1 << 20, 'k') + "\":",
                       AchievementDataService::instance());
    ADD_FAILURE() << "accepted";
  } catch (const JsonReadError& e) {
    EXPECT_LT(std::string(e.what()).size(), 400u);
    EXPECT_NE(std::string(e.what()).find("after member \"kkk"), std::string::npos) << e.what();
  }
}

TEST(PlayerSaveTest, ANameWithinTheRuleReadsAsItStands) {
  // Covers both ends of the allowed length, 1 and 24 units, and a double space inside a name,
  // which stays because trimming touches only the ends.
  for (const std::string& name :
       {std::string("Zoë"), std::string("A"), std::string(24, 'x'), std::string("Ada  Lovelace"),
        std::string("\xE5\xA4\xAA\xE9\x83\x8E")}) {
    SCOPED_TRACE(name);
    Json doc = Json::parse(kKnownDocument);
    doc["playerName"] = name;
    const PlayerSave back = PlayerSave::decode(doc.dump(), AchievementDataService::instance());
    EXPECT_EQ(back.playerName, name);
    EXPECT_TRUE(back.problems.empty());
  }
}

TEST(PlayerSaveTest, UnknownMembersAreIgnoredButNothingIsDefaulted) {
  Json doc = Json::parse(kKnownDocument);
  doc["comment"] = "added by hand";
  // The extra member is not kept either: writing the profile again gives the original text without
  // it.
  EXPECT_EQ(PlayerSave::fromJson(doc, AchievementDataService::instance()).encode(), kKnownDocument);
}

}  // namespace
}  // namespace morvane
