/*
 * Derives the outlook afresh from the game state without changing it: the countdowns come from
 * scanning the schedule by turn type, the boss's details from the board's pieces.
 */
#include "data/turns/turn_outlook.h"

#include "data/pieces/king_and_boss.h"
#include "data/turns/turn_data.h"

namespace morvane {

namespace {
template <class T>
std::optional<int> turnsTo(const GameState& state) {
  // Starting at the current turn makes a matching turn in play count as 0; from index 1 with the
  // match at index 4 the answer is 3.
  for (std::size_t i = static_cast<std::size_t>(state.turnIndex); i < state.turns.size(); ++i) {
    if (dynamic_cast<const T*>(state.turns[i].get())) return static_cast<int>(i) - state.turnIndex;
  }
  return std::nullopt;
}
}  // namespace

TurnOutlook turnOutlook(const GameState& state) {
  TurnOutlook outlook;
  outlook.turnsToWave = turnsTo<WaveTurnData>(state);
  outlook.turnsToBoss = turnsTo<BossTurnData>(state);
  if (auto boss = firstBoss(state.board.pieces)) {
    outlook.bossName = boss->data->name;
    outlook.boss = TurnOutlook::BossHealth{boss->hp, boss->maxHp};
  } else {
    outlook.bossName = EnemyBossPieceData().name;
  }
  // The empty check comes first, so isFinalTurn is asked only when there are turns.
  if (!state.turns.empty() && state.isFinalTurn()) outlook.finalTry = state.finalTurnsEnded + 1;
  outlook.turnsEnded = state.turnIndex + state.finalTurnsEnded;
  return outlook;
}

}  // namespace morvane
