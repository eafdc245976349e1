#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands.h"
#include "round_copy.h"
#include "round_runner.h"
#include "scenario.h"
#include "simulate.h"
#include "snapshot.h"

namespace morvane::sim {
namespace {

namespace fs = std::filesystem;

nlohmann::json readJson(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return nlohmann::json::parse(ss.str());
}

// Every scenario file next to its expected result document. The expected
// documents were checked by hand when they were written; a rule change that
// alters them must restate them on purpose.
TEST(Scenarios, EachFileGivesItsExpectedResult) {
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(MORVANE_SCENARIO_DIR)) {
    const auto path = entry.path();
    if (path.extension() != ".json" || path.stem().extension() == ".expected") continue;
    auto expected = readJson(fs::path(path).replace_extension(".expected.json"));
    auto actual = nlohmann::json::parse(runScenario(readJson(path)).dump());
    EXPECT_EQ(actual, expected) << path.filename() << "\n" << actual.dump(2);
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

TEST(Scenarios, AKingOnlyTurnTakes1400VirtualMilliseconds) {
  auto result = runScenario(nlohmann::json::parse(R"({"seed": 9, "state": {"turnIndex": 2},
      "commands": [{"beginTurn": {}}, {"beginTurn": {}}]})"));
  EXPECT_EQ(result["virtualMs"], 2 * 1400);
  EXPECT_EQ(result["state"]["turnIndex"], 4);
}

TEST(Scenarios, OneHandledEventCosts50Milliseconds) {
  auto result = runScenario(nlohmann::json::parse(R"({"state": {"pieces": [
      {"kind": "PlayerKingPieceData", "coord": [0, 0]}, {"kind": "EnemyFrogPieceData", "coord": [4, 0]}]},
      "commands": [{"dispatch": {"event": "HealPieceEvent", "target": [4, 0], "amount": 1}}]})"));
  EXPECT_EQ(result["virtualMs"], 50);
  EXPECT_EQ(result["events"], nlohmann::json::array({"HealPieceEvent"}));
}

TEST(Scenarios, MalformedInputNamesTheMemberAtFault) {
  struct Case {
    const char* doc;
    const char* member;
  };
  for (Case c :
       {Case{R"([])", "scenario"}, Case{R"({"seeed": 1})", "seeed"},
        Case{R"({"state": {"pieces": [{"kind": "PlayerQueenPieceData", "coord": [0, 0]}]}})",
             "state.pieces[0].kind"},
        Case{R"({"state": {"pieces": [{"kind": "PlayerKingPieceData", "coord": [0]}]}})",
             "state.pieces[0].coord"},
        Case{R"({"state": {"pieces": [{"kind": "PlayerKingPieceData", "coord": [0, 0],
                       "effects": [{"kind": "PoisonEffectData", "strength": 1, "source": [5, 5]}]}]}})",
             "state.pieces[0].effects[0].source"},
        Case{R"({"state": {"shop": {"slots": [1]}}})", "state.shop.slots[0]"},
        Case{R"({"commands": [{"jump": {}}]})", "commands[0]"},
        Case{R"({"commands": [{"moveKing": [1, "a"]}]})", "commands[0].moveKing"},
        Case{R"({"commands": [{"placePiece": {"from": "bag", "slot": 0, "coord": [0, 1]}}]})",
             "commands[0].placePiece.from"},
        Case{R"({"commands": [{"dispatch": {"event": "DamagePieceEvent", "target": [0, 0]}}]})",
             "commands[0].dispatch.damage"}}) {
    try {
      runScenario(nlohmann::json::parse(c.doc));
      ADD_FAILURE() << "accepted: " << c.doc;
    } catch (const ScenarioError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.member, 0), 0u) << e.what();
    }
  }
}

TEST(Scenarios, ACommandOnAnEmptyTileIsRefusedAndChangesNothing) {
  auto result = runScenario(nlohmann::json::parse(R"({"seed": 2, "commands": [
      {"dispatch": {"event": "KillPieceEvent", "target": [3, 3]}}]})"));
  EXPECT_EQ(result["results"][0]["refused"], "No piece stands on (3, 3)");
  EXPECT_EQ(result["virtualMs"], 0);
}

// The signature hashes every handled event of a fixed run. When a rule change
// moves it, the new value is restated here on purpose, saying so in the commit.
TEST(Simulate, AFixedRunKeepsItsSignature) {
  SimulateOptions o;
  o.rounds = 3;
  o.seed = 1;
  o.policy = "greedy";
  o.checkInvariants = true;
  auto first = simulate(o);
  EXPECT_EQ(first["invariantViolations"], 0);
  EXPECT_EQ(first["errors"], 0);
  EXPECT_EQ(first["signature"], simulate(o)["signature"]) << "the same seed gives the same run";
  EXPECT_EQ(first["signature"], "41207660a44b0fce");
  o.policy = "random";
  auto random = simulate(o);
  EXPECT_EQ(random["invariantViolations"], 0);
  EXPECT_EQ(random["errors"], 0);
  EXPECT_NE(random["signature"], first["signature"]);
}

// Rounds that the look-ahead policy won, replayed command by command. A rule
// change that refuses one of their commands or loses one of them has made a
// known winnable round unwinnable.
TEST(WonRounds, EachRecordedRoundIsStillWon) {
  const fs::path dir = fs::path(MORVANE_SCENARIO_DIR) / "won_rounds";
  ASSERT_TRUE(fs::exists(dir / "lookahead_seed_1_round_0.json"));
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    auto result = runScenario(readJson(entry.path()));
    for (std::size_t i = 0; i < result["results"].size(); ++i) {
      EXPECT_FALSE(result["results"][i].contains("refused"))
          << entry.path().filename() << " command " << i << ": " << result["results"][i];
    }
    EXPECT_EQ(result["state"]["meta"], "GameMetaState.won") << entry.path().filename();
  }
}

// The copy the look-ahead plays on is the same position, and draws its own
// waves and shops.
TEST(RoundCopy, CopiesThePositionButNotTheDraws) {
  StatisticsProvider statistics;
  AchievementsProvider achievements;
  // A few turns of placing what the shop offers give the position pieces,
  // effects, a shop and pawns.
  RoundRunner real(statistics, achievements, 77);
  CommandIssuer issuer(real);
  auto placeAll = [&] {
    for (int slot = 0; slot < static_cast<int>(Shop::kSlots); ++slot) {
      for (const Coord& c : real.game().getPiecePlacementCoords()) {
        if (issuer.issue(Command::place(true, slot, c))) break;
      }
    }
  };
  for (int turn = 0; turn < 4 && !real.meta().finished(); ++turn) {
    placeAll();
    issuer.issue(Command::simple(Command::Kind::beginTurn));
  }
  ASSERT_FALSE(real.meta().finished());
  ASSERT_GT(real.state().board.pieces.size(), 2u);

  RoundRunner copy(statistics, achievements, 78);
  copyRoundState(real.state(), copy.game());
  EXPECT_EQ(snapshotState(copy.game(), copy.meta()), snapshotState(real.game(), real.meta()));
  EXPECT_EQ(copy.game().getPiecePlacementCoords(), real.game().getPiecePlacementCoords());
  // Effects keep naming their source.
  for (std::size_t i = 0; i < real.state().board.pieces.size(); ++i) {
    const auto& a = real.state().board.pieces[i]->effects;
    const auto& b = copy.state().board.pieces[i]->effects;
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
      ASSERT_TRUE(b[k]->source());
      EXPECT_EQ(b[k]->source()->id, a[k]->source()->id);
      EXPECT_NE(b[k]->source().get(), a[k]->source().get()) << "the copy shares a piece";
    }
  }

  // Turn index 4 ends with a wave: the two rounds draw different ones.
  while (real.state().turnIndex < 4) {
    CommandIssuer(real).issue(Command::simple(Command::Kind::beginTurn));
    CommandIssuer(copy).issue(Command::simple(Command::Kind::beginTurn));
  }
  CommandIssuer(real).issue(Command::simple(Command::Kind::beginTurn));
  CommandIssuer(copy).issue(Command::simple(Command::Kind::beginTurn));
  EXPECT_NE(snapshotState(copy.game(), copy.meta())["pieces"],
            snapshotState(real.game(), real.meta())["pieces"]);
}

// A recorded round replays exactly: every command passes and the replay
// handles the same events to the same end.
TEST(Simulate, ARecordedRoundReplaysAsItWasPlayed) {
  for (const char* policy : {"greedy", "random"}) {
    SimulateOptions o;
    o.seed = 5;
    o.policy = policy;
    o.recordRound = 0;
    nlohmann::ordered_json recorded;
    auto summary = simulate(o, &recorded);
    ASSERT_FALSE(recorded["commands"].empty()) << policy;
    auto replay = runScenario(nlohmann::json::parse(recorded.dump()));
    for (const auto& r : replay["results"]) EXPECT_EQ(r, nlohmann::json({{"ok", true}})) << policy;
    EXPECT_EQ(replay["events"].size(), summary["events"]) << policy;
    EXPECT_EQ(replay["state"]["meta"], "GameMetaState.lost") << policy;
    EXPECT_EQ(replay["statistics"]["turnsSurvived"], summary["averageTurnsSurvived"]) << policy;
  }
}

}  // namespace
}  // namespace morvane::sim
