#pragma once

#include <optional>
#include <string>

#include "models/game_state.h"

namespace morvane {

// What the round is heading for, seen from its current turn. A count of 0
// means the current turn itself, 1 the next one.
struct TurnOutlook {
  // Until the next turn that brings an ordinary wave; none after the last.
  std::optional<int> turnsToWave;
  // Until the boss's wave; none once it has come.
  std::optional<int> turnsToBoss;
  // The boss's name, whether or not it is on the board.
  std::string bossName;
  // Its hit points while it is on the board.
  struct BossHealth {
    int hp = 0;
    int maxHp = 0;
  };
  std::optional<BossHealth> boss;
  // On the schedule's last turn, which plays until the boss falls: 1 for the
  // first time it plays, 2 for the second. 0 before it.
  int finalTry = 0;
  // The turns the round has ended, counting each replay of the last one: the
  // turns survived that its statistics count so far.
  int turnsEnded = 0;
};

TurnOutlook turnOutlook(const GameState& state);

}  // namespace morvane
