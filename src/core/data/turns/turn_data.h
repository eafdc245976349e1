/*
 * Concrete kinds of turn that fix the base class's title, text, colour and board flag.
 * wavePointsOf reads the budget back from a base reference by testing its dynamic type, so another
 * kind with a budget needs its own test there or it yields nothing.
 */
#pragma once

#include <optional>

#include "models/turn_data.h"

namespace morvane {

class SimpleTurnData final : public TurnData {
 public:
  SimpleTurnData() : TurnData("Peace", {text("No effect")}, 0xFF2A2A2A, false) {}
};

class WaveTurnData final : public TurnData {
 public:
  WaveTurnData(bool expandsBoard_, int wavePoints_)
      : TurnData("Enemy Wave", {text("An enemy wave appears at the end of this turn")}, 0xFFFF4F4F,
                 expandsBoard_),
        wavePoints(wavePoints_) {}
  int wavePoints;
};

class BossTurnData final : public TurnData {
 public:
  BossTurnData() : TurnData("Boss Wave", {text("The false king appears")}, 0xFF8800FF, false) {}
  int wavePoints = 30;
};

class FinalTurnData final : public TurnData {
 public:
  FinalTurnData() : TurnData("The End", {text("Slay the false king to win")}, 0xFF067FD0, false) {}
};

// The wave budget of a wave or boss turn; nothing for the others.
inline std::optional<int> wavePointsOf(const TurnData& t) {
  // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so a turn of
  // another kind falls through to the next test.
  if (auto* w = dynamic_cast<const WaveTurnData*>(&t)) return w->wavePoints;
  if (auto* b = dynamic_cast<const BossTurnData*>(&t)) return b->wavePoints;
  return std::nullopt;
}

}  // namespace morvane
