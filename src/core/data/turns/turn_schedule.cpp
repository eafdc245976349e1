/*
 * Builds the round's turns in playing order, with one shared object serving as every peaceful
 * turn.
 */
#include "data/turns/turn_schedule.h"

#include <memory>

#include "data/turns/turn_data.h"

namespace morvane {

std::vector<TurnDataPtr> turnSchedule() {
  std::vector<TurnDataPtr> turns;
  const auto peace = std::make_shared<SimpleTurnData>();
  for (int i = 0; i < 6; ++i) {
    // i = 0 gives 10 points and no expansion, i = 1 gives 20 with expansion, and so on up to 60.
    turns.push_back(std::make_shared<WaveTurnData>(i % 2 == 1, 10 * (i + 1)));
    for (int k = 0; k < 3; ++k) turns.push_back(peace);
  }
  turns.push_back(std::make_shared<BossTurnData>());
  turns.push_back(std::make_shared<FinalTurnData>());
  return turns;
}

}  // namespace morvane
