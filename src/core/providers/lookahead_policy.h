#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "models/command.h"
#include "providers/achievements_provider.h"
#include "providers/round_runner.h"
#include "providers/statistics_provider.h"
#include "utils/rng.h"

namespace morvane {

// Plays a planning phase by trying its choices on copies of the round: each
// candidate command (a king step, a purchase and where it goes, a merge, a shop
// upgrade) is issued on a copy and the copy plays on for one or two turns, then
// the resulting positions are compared. The copies draw their waves and shops
// from seeds of their own, so the choice never sees the real round's future
// draws. Spells are never bought (they only act on the player's own pieces) and
// no piece that leeches its neighbours goes beside the player's pieces, nor the
// king beside it.
class LookaheadPolicy {
 public:
  // `turns`: how many turns each candidate is played forward (1 or 2).
  LookaheadPolicy(std::int64_t seed, int turns);

  // Issues the planning phase's commands, not the turn's start.
  void plan(RoundRunner& round);

 private:
  // The round after `command` and `turns` turns on a copy, as one number; the
  // larger the better.
  double evaluate(RoundRunner& round, const std::optional<Command>& command, int turns,
                  std::int64_t seed);

  int turns_;
  Rng seeds_;
  // The copies' own keepers, so that they count nothing of the real round's.
  StatisticsProvider statistics_;
  AchievementsProvider achievements_;
};

// What the look-ahead player would do in this planning phase of `round`,
// found on a copy with luck of its own: the commands in order (a reroll among
// them draws the copy's luck, so what follows it is only what the copy met).
// Empty outside a planning phase. The round is only read.
std::vector<Command> lookaheadHint(const GameState& round);

}  // namespace morvane
