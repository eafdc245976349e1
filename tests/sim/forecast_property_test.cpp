#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_map>

#include "providers/lookahead_policy.h"
#include "providers/round_runner.h"
#include "providers/turn_forecast.h"
#include "utils/logger.h"

namespace morvane::sim {
namespace {

// Whole rounds of the look-ahead player: before every turn the forecast is
// asked, then the real turn is played, and at the moment the real turn's end
// is first handled (where the forecast stops: nothing random has happened
// yet) every piece stands as forecast, with the hit points forecast, or is
// gone if the forecast said it dies, and the pawns are as forecast.
TEST(ForecastProperty, EveryPlanningPhaseOfLookaheadRoundsIsForecastExactly) {
  QuietLog quiet;
  StatisticsProvider statistics;
  AchievementsProvider achievements;
  int turns = 0, deaths = 0, hurt = 0;
  for (const std::int64_t seed : {3, 11, 29}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RoundRunner round(statistics, achievements, seed);
    LookaheadPolicy policy(seed ^ 0x5bd1e995, 1);
    for (int turn = 0; turn < 40 && !round.meta().finished(); ++turn) {
      SCOPED_TRACE("turn " + std::to_string(turn));
      policy.plan(round);
      const TurnForecast forecast = forecastTurn(round.state());
      ASSERT_TRUE(forecast.played);

      std::unordered_map<Uuid, std::pair<Coord, int>, UuidHash> seen;
      std::optional<int> pawns;
      auto sub = round.game().gameEventStream().listen([&](const EventPtr& e) {
        if (e->kind() != EventKind::EndTurnEvent || pawns) return;
        for (const auto& p : round.state().board.pieces) seen[p->id] = {p->coord, p->hp};
        pawns = round.state().pawns;
      });
      ASSERT_TRUE(round.issue(Command::beginTurn()));
      sub.cancel();
      ASSERT_TRUE(pawns);
      ++turns;

      for (const PieceForecast& f : forecast.pieces) {
        SCOPED_TRACE(f.kind->name + " from " + f.from.toString());
        const auto it = seen.find(f.id);
        if (f.arrived) continue;
        if (f.dies || f.leaves) {
          ++deaths;
          EXPECT_EQ(it, seen.end());
          continue;
        }
        ASSERT_NE(it, seen.end());
        EXPECT_EQ(it->second.first, f.to);
        EXPECT_EQ(it->second.second, f.hpAfter);
        if (f.damageTaken > 0) ++hurt;
      }
      EXPECT_EQ(*pawns, forecast.pawnsAfter);
      EXPECT_EQ(round.meta().state() == GameMetaState::lost, forecast.loses);
      EXPECT_EQ(round.meta().state() == GameMetaState::won, forecast.wins);
    }
  }
  // The rounds were played far enough to mean something.
  EXPECT_GT(turns, 40);
  EXPECT_GT(deaths, 20);
  EXPECT_GT(hurt, 10);
}

}  // namespace
}  // namespace morvane::sim
