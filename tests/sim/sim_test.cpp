#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/pieces/enemy_pieces/enemy_frog_piece_data.h"
#include "data/pieces/player_pieces/player_king_piece_data.h"
#include "models/events.h"
#include "providers/round_copy.h"
#include "providers/round_runner.h"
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
// moves it, the new value is restated here on purpose, saying so in the commit,
// and kRulesVersion is raised (rules_version_test.cpp).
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

// FNV-1a over the text byte by byte, as the signature is defined.
std::uint64_t fnv1a(std::uint64_t hash, std::string_view text) {
  for (unsigned char c : text) {
    hash ^= c;
    hash *= EventSignature::kPrime;
  }
  return hash;
}

TEST(Signature, AFixedTextInOneStepIsTheTextByteByByte) {
  // Every class name, from hashes with every low byte and scattered high bits.
  for (int k = 0; k < kEventKindCount; ++k) {
    const std::string_view name = eventClassName(static_cast<EventKind>(k));
    const EventSignature::Text text(name);
    std::uint64_t high = 0x9e3779b97f4a7c15ull;
    for (std::uint64_t low = 0; low < 256; ++low) {
      high = high * 6364136223846793005ull + 1442695040888963407ull;
      const std::uint64_t hash = (high & ~std::uint64_t{0xff}) | low;
      ASSERT_EQ(text.after(hash), fnv1a(hash, name)) << name << " from " << hash;
    }
  }
  EXPECT_EQ(EventSignature::Text("").after(12345), 12345u);
}

TEST(Signature, EachEventAddsItsTextAndALineBreak) {
  auto frog = std::make_shared<BoardPiece>(std::make_shared<EnemyFrogPieceData>(), Coord{1, 2});
  auto king = std::make_shared<BoardPiece>(std::make_shared<PlayerKingPieceData>(), Coord{0, 0});
  const EventList events = {makeEvent<TurnEvent>(),
                            makeEvent<KillPieceEvent>(king, frog),
                            makeEvent<KillPieceEvent>(nullptr, frog),
                            makeEvent<ExecutePieceTurnEvent>(frog),
                            makeEvent<TurnEvent>(),
                            makeEvent<BoardRemovePieceEvent>(frog)};
  EventSignature signature;
  std::uint64_t expected = EventSignature::kOffsetBasis;
  for (const auto& e : events) {
    signature.add(*e);
    expected = fnv1a(expected, e->toString() + "\n");
    EXPECT_EQ(signature.value(), expected) << e->toString();
  }
  EXPECT_EQ(events[1]->toString(), "KillPieceEvent(King > Frog)");
}

// Every round is counted once: won, lost, or undecided when the turn cap ends it.
TEST(Simulate, EachRoundEndsWonLostOrUndecided) {
  SimulateOptions o;
  o.rounds = 4;
  o.seed = 3;
  o.policy = "greedy";
  o.maxTurns = 2;  // far too few to win or lose
  auto capped = simulate(o);
  EXPECT_EQ(capped["won"], 0);
  EXPECT_EQ(capped["lost"], 0);
  EXPECT_EQ(capped["undecided"], 4);
  o.maxTurns = 60;
  auto played = simulate(o);
  EXPECT_EQ(played["undecided"], 0) << played.dump();
  EXPECT_EQ(played["won"].get<int>() + played["lost"].get<int>(), 4);
}

// Rounds that the look-ahead policy won, replayed command by command. A rule
// change that refuses one of their commands or loses one of them has made a
// known winnable round unwinnable.
TEST(WonRounds, EachRecordedRoundIsStillWon) {
  const fs::path dir = fs::path(MORVANE_SCENARIO_DIR) / "won_rounds";
  ASSERT_TRUE(fs::exists(dir / "lookahead_seed_2_round_0.json"));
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
  RoundRunner real(statistics, achievements, 77);
  applyScenarioState(real.game(), nlohmann::json::parse(R"({"state": {
      "pawns": 7,
      "pieces": [
        {"kind": "PlayerKingPieceData", "coord": [0, 0]},
        {"kind": "PlayerRook1PieceData", "coord": [1, 0], "hp": 3,
         "effects": [{"kind": "RegrowthEffectData", "strength": 2}]},
        {"kind": "EnemyFrogPieceData", "coord": [3, 3],
         "effects": [{"kind": "PoisonEffectData", "strength": 2, "source": [1, 0]}]}],
      "shop": {"level": 1, "slots": ["PlayerFlagPieceData", "PlayerScout1PieceData", null]},
      "inventory": {"slots": [null, "PlayerSnake1PieceData"]}}})"));
  real.state().inventory.slots[1]->xp = 2;
  real.settle();

  RoundRunner copy(statistics, achievements, 78);
  copyRoundState(real.state(), copy.game());
  EXPECT_EQ(snapshotState(copy.game(), copy.meta()), snapshotState(real.game(), real.meta()));
  EXPECT_EQ(copy.game().getPiecePlacementCoords(), real.game().getPiecePlacementCoords());
  EXPECT_EQ(copy.state().inventory.slots[1]->xp, 2);
  const auto& poison = copy.state().board.pieces[2]->effects.at(0);
  ASSERT_TRUE(poison->source());
  EXPECT_EQ(poison->source(), copy.state().board.pieces[1]) << "the copy's own rook applied it";

  // Turn index 0 ends with a wave and a new shop; the two rounds draw their own.
  real.issue(Command::beginTurn());
  copy.issue(Command::beginTurn());
  auto a = snapshotState(real.game(), real.meta()), b = snapshotState(copy.game(), copy.meta());
  EXPECT_NE(a["pieces"], b["pieces"]);
  EXPECT_NE(a["shop"], b["shop"]);
  EXPECT_EQ(a["pawns"], b["pawns"]);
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
