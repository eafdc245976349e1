/*
 * Pins the JSON form of a recorded round and the reader's refusals. One filled-in record,
 * sample(), feeds the tests: it is written, parsed back and compared, then spoiled by one merge
 * patch at a time so that the reader has to name the member at fault. A record made under other
 * rules ends differently, in a RulesMismatchError that carries the recorded version and rules
 * number. Key order and message wording are compared as text, so a change to either fails here.
 */
#include <gtest/gtest.h>

#include <string>

#include "models/document_read.h"
#include "models/round_record.h"

namespace morvane {
namespace {

using Json = nlohmann::json;

RoundRecord sample() {
  RoundRecord r;
  r.version = "0.1.0";
  // The highest seed the reader takes: 2147483648, one more, is refused as out of range below.
  r.seed = 2147483647;
  r.daily = "2026-12-16";
  r.turnNumber = 12;
  r.outcome = RoundRecord::Outcome::abandoned;
  // An entry is the two numbers of the command's moment, then the command. Neither number may fall
  // from one entry to the next, but both may stay equal. The last entry, at 2^40 and 2^41, needs
  // more than 32 bits for each.
  r.log = {{17, 40, Command::placePiece(Command::Bar::inventory, 5, {-3, 1000})},
           {19, 41, Command::beginTurn()},
           // Two commands at one moment, the second while the turn plays.
           {25, 50, Command::addPieceToInventory(Command::Bar::shop, 4, 5)},
           {25, 50, Command::addPieceToInventory(Command::Bar::inventory, 5, 0)},
           {1ull << 40, 1ull << 41, Command::moveKing({0, -1})}};
  return r;
}

TEST(RoundRecord, ReadsBackWhatItWrites) {
  RoundRecord plain;
  plain.version = "0.1.0";
  // plain leaves the day and the log unset, so the round trip also covers a record without its
  // optional member.
  for (const RoundRecord& r : {sample(), plain}) {
    const Json written = Json::parse(r.toJson().dump());
    EXPECT_EQ(RoundRecord::fromJson(written), r) << written;
    EXPECT_EQ(written["recording"].contains("daily"), r.daily.has_value());
  }
  // Read from toJson() itself, because Json sorts its keys: the parsed copy would put "at" before
  // "placePiece" and hide the order in which they were written.
  EXPECT_EQ(sample().toJson()["commands"][0].dump(),
            R"({"placePiece":{"from":"inventory","slot":5,"coord":[-3,1000]},"at":[17,40]})")
      << "the scenario document's form, each command with its moment after it";
  EXPECT_EQ(
      sample().toJson()["recording"].dump(),
      R"({"version":"0.1.0","rules":1,"turn":12,"outcome":"abandoned","daily":"2026-12-16"})");
}

// Each document is the sample with one change; the message starts with the
// member at fault.
TEST(RoundRecord, RefusesWhatNoRecordedRoundHolds) {
  struct Case {
    const char* change;  // a JSON merge patch of the sample
    const char* message;
  };
  // A merge patch goes into objects member by member, removes a member patched with null and
  // replaces a list whole. So {"recording": {"turn": 0}} leaves the recording's other members
  // alone, {"seed": null} ends as "missing", and a commands case has to spell out its full list.
  for (
      const Case& c : {
          Case{R"({"seed": 2147483648})", "seed: 2147483648 is out of range"},
          Case{R"({"seed": -1})", "seed: -1 is out of range"},
          Case{R"({"seed": null})", "seed: missing"},
          Case{R"({"recording": {"turn": 0}})", "recording.turn: 0 is out of range"},
          Case{R"({"recording": {"outcome": "drawn"}})", "recording.outcome: expected"},
          Case{R"({"recording": {"daily": "2026-02-30"}})", "recording.daily: expected a day"},
          Case{R"({"recording": {"daily": "16.12.2026"}})", "recording.daily: expected a day"},
          Case{R"({"recording": {"version": 1}})", "recording.version: expected a string"},
          Case{R"({"recording": {"rules": 0}})", "recording.rules: 0 is out of range"},
          Case{R"({"recording": null})", "recording: missing"},
          Case{R"({"state": {"pawns": 3}})", "state: a recording starts from a fresh round"},
          Case{R"({"extra": 1})", "extra: unknown member"},
          Case{R"({"commands": {}})", "commands: expected a list"},
          Case{R"({"commands": [{"beginTurn": {}}]})", "commands[0].at: missing"},
          Case{R"({"commands": [{"beginTurn": {}, "at": [1]}]})", "commands[0].at: expected"},
          Case{R"({"commands": [{"beginTurn": {}, "at": [-1, 0]}]})",
               "commands[0].at[0]: -1 is out of range"},
          Case{R"({"commands": [{"beginTurn": {}, "at": [0, 18446744073709551615]}]})",
               "commands[0].at[1]: 18446744073709551615 is out of range"},
          Case{
              R"({"commands": [{"beginTurn": {}, "at": [5, 9]}, {"rerollShop": {}, "at": [4, 9]}]})",
              "commands[1].at: goes back before the moment of commands[0]"},
          Case{
              R"({"commands": [{"beginTurn": {}, "at": [5, 9]}, {"rerollShop": {}, "at": [6, 8]}]})",
              "commands[1].at: goes back"},
          Case{R"({"commands": [{"dispatch": {"event": "BeginTurnEvent"}, "at": [0, 0]}]})",
               "commands[0].dispatch: a recording holds the player's commands only"},
          Case{R"({"commands": [{"placePiece": {"from": "shop", "slot": 9, "coord": [0, 1]},
                                  "at": [0, 0]}]})",
               "commands[0].placePiece.slot: 9 is out of range"},
      }) {
    Json doc = Json::parse(sample().toJson().dump());
    doc.merge_patch(Json::parse(c.change));
    try {
      RoundRecord::fromJson(doc);
      ADD_FAILURE() << "read: " << c.change;
    } catch (const DocumentReadError& e) {
      // A result of 0 means that the message begins with the expected text. Searching from
      // position 0 rules out a match further in, and whatever follows the prefix is left open.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.change << ": " << e.what();
    }
  }
}

// Another version's record may hold what this one cannot read; it is refused
// for its rules, which is what the player needs to hear.
TEST(RoundRecord, ARecordOfOtherRulesIsRefusedForThem) {
  Json doc = Json::parse(sample().toJson().dump());
  doc["recording"]["version"] = "0.0.9";
  doc["recording"]["rules"] = kRulesVersion + 1;
  // The outcome and the first command are made unreadable too. Getting RulesMismatchError all the
  // same shows that the rules number is judged before either of them is refused.
  doc["recording"]["outcome"] = "undecided";
  doc["commands"][0] = {{"summonDragon", {}}};
  try {
    RoundRecord::fromJson(doc);
    ADD_FAILURE() << "read";
  } catch (const RulesMismatchError& e) {
    EXPECT_EQ(std::string(e.what()),
              "This round was recorded by Morvane 0.0.9 under other rules (" +
                  std::to_string(kRulesVersion + 1) + "); this version plays rules " +
                  std::to_string(kRulesVersion));
    EXPECT_EQ(e.recordedVersion(), "0.0.9");
    EXPECT_EQ(e.recordedRules(), kRulesVersion + 1);
  }
}

}  // namespace
}  // namespace morvane
