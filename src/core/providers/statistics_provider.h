#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "models/statistics.h"
#include "providers/base_provider.h"

namespace morvane {

// Keeps the round in progress, the best round and the total over all rounds.
// The records are replaced, never copied into, so the profile can share the
// very best-round and cumulative objects it saves. Every operation notifies the
// observers once done.
class StatisticsProvider final : public BaseProvider {
 public:
  StatisticsProvider();

  std::shared_ptr<const Statistics> roundStatistics() const { return round_; }
  std::shared_ptr<const Statistics> bestRoundStatistics() const { return bestRound_; }
  std::shared_ptr<const Statistics> cumulativeStatistics() const { return cumulative_; }
  // The cumulative record without the figures of a round still being played:
  // what the profile keeps. A round that is continued after a quit, or taken
  // back by an undo, plays its figures again, so they must count only once
  // the round is over.
  std::shared_ptr<const Statistics> settledCumulativeStatistics() const;
  bool roundOpen() const { return roundOpen_; }

  // Each increment adds to the round and the cumulative record, never the best round.
  void incrementTurnsSurvived();
  void incrementPiecesKilled();
  void incrementPiecesLost();
  void incrementPiecesBought();
  void incrementDamageDealt(std::int64_t amount);
  void incrementDamageTaken(std::int64_t amount);
  void incrementPawnsGained(std::int64_t amount);
  void incrementPawnsSpent(std::int64_t amount);
  void incrementRoundsWon();
  void incrementRoundsPlayed();
  void incrementPieceUsage(std::string_view pieceName);
  void incrementEffectUsage(std::string_view effectName);

  // Keeps, counter by counter, the larger of the best-round and the round value
  // for the eight per-round counters; rounds and usage stay as they are.
  void mergeIntoBestRoundStatistics();
  void clearRoundStatistics();
  // A round begins (its record cleared) and is open until it ends.
  void beginRound();
  void endRound();
  // Takes the round's figures back out of the cumulative record and clears
  // the round, which stays open: it is about to be played again.
  void discardRoundStatistics();
  // The loaded records become the provider's own (not copies). Null is refused.
  void updateBestRoundStatistics(std::shared_ptr<Statistics> statistics);
  void updateCumulativeStatistics(std::shared_ptr<Statistics> statistics);

 private:
  void addToCounter(std::int64_t Statistics::*counter, std::int64_t amount);
  void addToUsage(UsageCounts Statistics::*usage, std::string_view name);

  std::shared_ptr<Statistics> round_;
  std::shared_ptr<Statistics> bestRound_;
  std::shared_ptr<Statistics> cumulative_;
  bool roundOpen_ = false;
};

}  // namespace morvane
