#include <gtest/gtest.h>

#include "data/pieces/king_and_boss.h"
#include "data/round_start.h"
#include "data/turns/turn_outlook.h"
#include "models/events.h"
#include "ports/virtual_scheduler.h"
#include "services/game_event_handler_service.h"
#include "test_support.h"

namespace morvane {
namespace {

TEST(TurnOutlookTest, CountsTheTurnsToTheNextWaveAndTheBossOverTheSchedule) {
  struct Row {
    int index;
    std::optional<int> wave, boss;
    int finalTry;
  };
  // Waves at 0, 4, ..., 20; the boss's wave at 24; the final turn at 25.
  for (Row r : {Row{0, 0, 24, 0}, Row{1, 3, 23, 0}, Row{3, 1, 21, 0}, Row{20, 0, 4, 0},
                Row{21, std::nullopt, 3, 0}, Row{23, std::nullopt, 1, 0},
                Row{24, std::nullopt, 0, 0}, Row{25, std::nullopt, std::nullopt, 1}}) {
    GameState s = newGameState();
    s.turnIndex = r.index;
    const TurnOutlook o = turnOutlook(s);
    EXPECT_EQ(o.turnsToWave, r.wave) << r.index;
    EXPECT_EQ(o.turnsToBoss, r.boss) << r.index;
    EXPECT_EQ(o.finalTry, r.finalTry) << r.index;
    EXPECT_EQ(o.turnsEnded, r.index) << r.index;
    EXPECT_FALSE(o.boss) << r.index;
    EXPECT_EQ(o.bossName, "False King") << r.index;
  }
}

// The final turn plays again while the boss stands: the index stays on it,
// the tries and the turns ended go on counting, and the boss's health shows.
TEST(TurnOutlookTest, TheFinalTurnRepeatsAndCountsItsTries) {
  VirtualScheduler scheduler;
  ScopedScheduler scope{scheduler};
  GameState s = newGameState();
  s.turnIndex = 24;
  auto boss = std::make_shared<BoardPiece>(std::make_shared<EnemyBossPieceData>(), Coord{3, 0});
  boss->hp = 7;
  s.board.pieces.push_back(boss);
  auto& handler = GameEventHandlerService::instance();

  struct Row {
    int index, finalTry, turnsEnded;
  };
  for (Row r : {Row{25, 1, 25}, Row{25, 2, 26}, Row{25, 3, 27}}) {
    handler.handleEvent(*makeEvent<EndTurnEvent>(), s);
    const TurnOutlook o = turnOutlook(s);
    EXPECT_EQ(s.turnIndex, r.index);
    EXPECT_EQ(o.finalTry, r.finalTry);
    EXPECT_EQ(o.turnsEnded, r.turnsEnded);
    ASSERT_TRUE(o.boss);
    EXPECT_EQ(o.boss->hp, 7);
    EXPECT_EQ(o.boss->maxHp, 10);
  }
}

}  // namespace
}  // namespace morvane
