/*
 * Checks what effects do to damage, healing, pawns, turn order and a piece's life on small
 * hand-built boards. A typical test places pieces, sets hp or shield on them directly, sends
 * events, then reads the same shared pieces and the round state s again. Effects stay on their
 * holder between calls, so the order in which they are added decides several results.
 */
#include <gtest/gtest.h>

#include "data/effects/effects.h"
#include "data/pieces/enemy_pieces/enemy_pieces.h"
#include "data/pieces/player_pieces/player_pieces.h"
#include "round_fixture.h"

namespace morvane {
namespace {

using testing::RoundFixture;

// Every effect rule is exercised through the controller's pipeline: dispatch the
// event that carries the effect and look at the state once everything settled.
struct EffectRules : ::testing::Test, RoundFixture {
  BoardPiecePtr frog(Coord c) { return put<EnemyFrogPieceData>(c); }
  // Gives null when the piece holds no effect of that kind, which is how tests see that one is
  // used up.
  AppliedEffectPtr effectOn(const PiecePtr& p, const EffectData& kind) {
    return firstDataType(p->effects, kind);
  }
  void add(const EffectDataPtr& kind, const PiecePtr& source, const PiecePtr& target,
           int strength) {
    apply<AddEffectEvent>(kind, source, target, strength);
  }
};

TEST_F(EffectRules, InstantDamageGoesThroughShieldsAndRemovesItself) {
  auto rook = put<PlayerRook1PieceData>({0, 3});
  auto enemy = put<EnemyLancePieceData>({0, 5});
  enemy->shield = 1;
  add(InstantDamageEffectData::instance(), rook, enemy, 2);
  EXPECT_EQ(enemy->hp, 2);
  EXPECT_EQ(enemy->shield, 0);
  EXPECT_TRUE(enemy->effects.empty());
  EXPECT_EQ(handledMatching("DamagePieceEvent").size(), 1u);
}

TEST_F(EffectRules, LeechHealsTheApplierUpToItsMaximumEvenWhenShieldsAbsorbTheHit) {
  auto herbalist = put<PlayerHerbalist1PieceData>({0, 2});
  herbalist->hp = 1;
  auto enemy = put<EnemyLancePieceData>({0, 4});
  enemy->shield = 5;
  // The shield soaks up all 3, so it falls from 5 to 2 and hp stays at 3. Healing follows the
  // strength of the hit, not the hp lost: 1 + 3 would be 4, and the maximum cuts it to 3.
  add(InstantLeechEffectData::instance(), herbalist, enemy, 3);
  EXPECT_EQ(enemy->hp, 3);
  EXPECT_EQ(enemy->shield, 2);
  EXPECT_EQ(herbalist->hp, 3) << "healed by 3, capped at maxHp 3";
}

TEST_F(EffectRules, WeakAndEmpowerRewriteInTheOrderTheyStand) {
  struct Case {
    bool empowerFirst;
    int expected;
  };
  // Empower first: 1 rises to 2 and Weak brings it down to 1. Weak first: 1 is already the floor,
  // so Empower then lifts it to 2.
  for (Case c : {Case{true, 1}, Case{false, 2}}) {
    RoundFixture r;
    auto bishop = r.put<PlayerBishop1PieceData>({0, 2});
    auto enemy = r.put<EnemyLancePieceData>({0, 5});
    enemy->hp = 3;
    auto empower = [&] {
      r.apply<AddEffectEvent>(EmpowerEffectData::instance(), bishop, bishop, 1);
    };
    auto weak = [&] { r.apply<AddEffectEvent>(WeakEffectData::instance(), enemy, bishop, 3); };
    if (c.empowerFirst) {
      empower();
      weak();
    } else {
      weak();
      empower();
    }
    r.apply<AddEffectEvent>(InstantDamageEffectData::instance(), bishop, enemy, 1);
    EXPECT_EQ(enemy->hp, 3 - c.expected) << (c.empowerFirst ? "empower first" : "weak first");
  }
  RoundFixture r;
  auto weakOne = r.put<PlayerSquire1PieceData>({0, 2});
  auto enemy = r.put<EnemyLancePieceData>({0, 5});
  r.apply<AddEffectEvent>(WeakEffectData::instance(), enemy, weakOne, 3);
  r.apply<AddEffectEvent>(InstantDamageEffectData::instance(), weakOne, enemy, 2);
  EXPECT_EQ(enemy->hp, 2) << "Weak never brings a strength below 1";
}

TEST_F(EffectRules, VulnerableRaisesThenALaterProtectedRedirectsEverything) {
  auto bearer = put<PlayerRook1PieceData>({0, 2});
  auto protector = put<PlayerMinstrel1PieceData>({0, 3});
  auto enemy = put<EnemyLancePieceData>({3, 3});
  // Vulnerable goes on first, so the hit of 2 is already 3 when Protected passes it on: the
  // protector's shield drops from 5 to 2 and the bearer keeps its 4 hp. With Protected gone, the
  // second hit takes 3 and leaves 1.
  add(VulnerableEffectData::instance(), enemy, bearer, 1);
  add(ProtectedEffectData::instance(), protector, bearer, 1);
  protector->hp = 1;
  protector->shield = 5;
  apply<DamagePieceEvent>(enemy, bearer, 2, false);
  EXPECT_EQ(bearer->hp, 4);
  EXPECT_EQ(protector->shield, 2) << "all 3 went to the protector";
  EXPECT_EQ(effectOn(bearer, *ProtectedEffectData::instance()), nullptr) << "strength 1 is used up";
  apply<DamagePieceEvent>(enemy, bearer, 2, true);
  EXPECT_EQ(bearer->hp, 1) << "the next hit lands, raised by Vulnerable";
}

TEST_F(EffectRules, PoisonTicksDownEachTurnStartAndThornsIgnoreIt) {
  auto rook = put<PlayerRook3PieceData>({0, 3});
  auto enemy = put<EnemyLancePieceData>({5, 5});
  add(PoisonEffectData::instance(), enemy, rook, 2);
  add(ThornedEffectData::instance(), rook, rook, 1);
  s.turnIndex = 1;  // quiet turns: no wave arrives
  // Poison falls from 2 to 1 here and is gone after the next turn start. The rook wears thorns
  // throughout, so an enemy still at 3 hp shows that neither tick set them off.
  beginTurn();
  EXPECT_EQ(enemy->hp, 3) << "poison damage has no source, so no thorns";
  EXPECT_EQ(effectOn(rook, *PoisonEffectData::instance())->strength, 1);
  beginTurn();
  EXPECT_EQ(effectOn(rook, *PoisonEffectData::instance()), nullptr);
  EXPECT_EQ(enemy->hp, 3);
}

TEST_F(EffectRules, ThornsAnswerAnAttackerOnceAndTwoThornedPiecesStop) {
  auto a = put<PlayerRook3PieceData>({0, 2});
  auto b = put<PlayerRook3PieceData>({0, 3});
  auto enemy = put<EnemyLancePieceData>({4, 4});
  add(ThornedEffectData::instance(), a, a, 1);
  apply<DamagePieceEvent>(enemy, a, 1);
  EXPECT_EQ(enemy->hp, 2) << "one answer to an unthorned attacker";
  add(ThornedEffectData::instance(), b, b, 1);
  // Drops the log of the first hit and its answer, which would otherwise raise the count to 4.
  // Both pieces are thorned now, yet a does not answer b's thorns.
  handled.clear();
  apply<DamagePieceEvent>(a, b, 1);
  EXPECT_EQ(handledMatching("DamagePieceEvent").size(), 2u) << "the hit and one thorn answer";
}

TEST_F(EffectRules, CurseKillsOnTheFourthTurnStartCreditingTheApplier) {
  auto witch = put<PlayerHerbalist3PieceData>({0, 2});
  auto enemy = put<EnemyLancePieceData>({6, 6});
  add(CurseEffectData::instance(), witch, enemy, 1);
  s.turnIndex = 1;
  // Strength climbs by one at each turn start, from 1 to 4 after three, and the fourth start
  // kills.
  for (int i = 0; i < 3; ++i) beginTurn();
  EXPECT_TRUE(enemy->active);
  EXPECT_EQ(effectOn(enemy, *CurseEffectData::instance())->strength, 4);
  beginTurn();
  EXPECT_FALSE(enemy->active);
  EXPECT_EQ(handledMatching("KillPieceEvent"),
            (std::vector<std::string>{"KillPieceEvent(Witch > Lance)"}));
}

TEST_F(EffectRules, IncomeAndVaultMoveThePawns) {
  auto a = put<PlayerScout1PieceData>({0, 2});
  auto b = put<PlayerScout1PieceData>({0, 3});
  auto enemy = put<EnemyLancePieceData>({6, 6});
  add(IncomeEffectData::instance(), a, a, 1);
  add(IncomeEffectData::instance(), b, b, 2);
  add(VaultEffectData::instance(), b, b, 8);
  int before = s.pawns;
  // Both incomes pay although only a made the kill: 1 and 2 on top of the 2 for the kill itself.
  dispatch<KillPieceEvent>(a, enemy);
  EXPECT_EQ(s.pawns, before + 2 + 1 + 2);
  before = s.pawns;
  dispatch<KillPieceEvent>(enemy, b);
  EXPECT_EQ(s.pawns, before - 8) << "its own vault, and no income for a player piece";
  before = s.pawns;
  // The vault gives the check below its force: if the recall counted as a death, it would cost 8
  // pawns.
  add(VaultEffectData::instance(), a, a, 8);
  add(RecallEffectData::instance(), king(), a, 1);
  EXPECT_FALSE(a->active);
  EXPECT_EQ(s.pawns, before) << "a recall is not a death";
}

TEST_F(EffectRules, RecallNeverTakesTheKing) {
  add(RecallEffectData::instance(), king(), king(), 1);
  EXPECT_TRUE(king()->active);
  EXPECT_TRUE(king()->effects.empty());
}

TEST_F(EffectRules, HasteAndSlownessMoveWithinTheQueue) {
  auto first = put<PlayerRook1PieceData>({0, 2});
  auto second = put<PlayerRook1PieceData>({0, 3});
  // Haste of 2 brings second to the head of the queue, and slowness of 2 then takes it from index
  // 0 to index 2.
  add(InstantHasteEffectData::instance(), first, second, 2);
  EXPECT_EQ(s.turnOrder[0], second);
  add(InstantSlownessEffectData::instance(), first, second, 2);
  EXPECT_EQ(s.turnOrder[2], second);
  EXPECT_TRUE(second->effects.empty());
}

}  // namespace
}  // namespace morvane
