/*
 * Adds each increment to two records at once, the round and the running total, so that the round
 * can later be subtracted from the total again. A flag tells whether the round is still being
 * played, and so whether its figures count as settled. The best round changes only by a merge or
 * by being replaced with a loaded record.
 */
#include "providers/statistics_provider.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace morvane {

StatisticsProvider::StatisticsProvider()
    : round_(std::make_shared<Statistics>(Statistics::raw())),
      bestRound_(std::make_shared<Statistics>(Statistics::raw())),
      cumulative_(std::make_shared<Statistics>(Statistics::raw())) {}

// Takes a pointer to member, so one body serves the plain counters. Both records change before
// listeners run; an amount added to only one would make the later subtraction of the round come
// out wrong.
void StatisticsProvider::addToCounter(std::int64_t Statistics::*counter, std::int64_t amount) {
  (*round_).*counter += amount;
  (*cumulative_).*counter += amount;
  notifyListeners();
}

void StatisticsProvider::addToUsage(UsageCounts Statistics::*usage, std::string_view name) {
  ((*round_).*usage).add(name);
  ((*cumulative_).*usage).add(name);
  notifyListeners();
}

void StatisticsProvider::incrementTurnsSurvived() { addToCounter(&Statistics::turnsSurvived, 1); }
void StatisticsProvider::incrementPiecesKilled() { addToCounter(&Statistics::piecesKilled, 1); }
void StatisticsProvider::incrementPiecesLost() { addToCounter(&Statistics::piecesLost, 1); }
void StatisticsProvider::incrementPiecesBought() { addToCounter(&Statistics::piecesBought, 1); }
void StatisticsProvider::incrementDamageDealt(std::int64_t amount) {
  addToCounter(&Statistics::damageDealt, amount);
}
void StatisticsProvider::incrementDamageTaken(std::int64_t amount) {
  addToCounter(&Statistics::damageTaken, amount);
}
void StatisticsProvider::incrementPawnsGained(std::int64_t amount) {
  addToCounter(&Statistics::pawnsGained, amount);
}
void StatisticsProvider::incrementPawnsSpent(std::int64_t amount) {
  addToCounter(&Statistics::pawnsSpent, amount);
}
void StatisticsProvider::incrementRoundsWon() { addToCounter(&Statistics::roundsWon, 1); }
void StatisticsProvider::incrementRoundsPlayed() { addToCounter(&Statistics::roundsPlayed, 1); }
void StatisticsProvider::incrementPieceUsage(std::string_view pieceName) {
  addToUsage(&Statistics::pieceUsage, pieceName);
}
void StatisticsProvider::incrementEffectUsage(std::string_view effectName) {
  addToUsage(&Statistics::effectUsage, effectName);
}

void StatisticsProvider::mergeIntoBestRoundStatistics() {
  // A best round is a collection of records, each possibly from another round.
  // Losses count as records too: the larger number wins there as well.
  static constexpr std::int64_t Statistics::*kMerged[] = {
      &Statistics::turnsSurvived, &Statistics::piecesKilled, &Statistics::piecesBought,
      &Statistics::piecesLost,    &Statistics::damageDealt,  &Statistics::damageTaken,
      &Statistics::pawnsGained,   &Statistics::pawnsSpent,
  };
  // With a best of 12 turns and 300 damage dealt, a round of 9 and 450 leaves 12 and 450. Merging
  // the same round twice changes nothing more.
  for (auto counter : kMerged) {
    (*bestRound_).*counter = std::max((*bestRound_).*counter, (*round_).*counter);
  }
  notifyListeners();
}

void StatisticsProvider::clearRoundStatistics() {
  // A new object rather than a reset, so a pointer handed out earlier keeps the old round's
  // figures.
  round_ = std::make_shared<Statistics>(Statistics::raw());
  notifyListeners();
}

void StatisticsProvider::beginRound() {
  // Set before the clear, whose notification then shows listeners an open round.
  roundOpen_ = true;
  clearRoundStatistics();
}

void StatisticsProvider::endRound() { roundOpen_ = false; }

std::shared_ptr<const Statistics> StatisticsProvider::settledCumulativeStatistics() const {
  if (!roundOpen_) return cumulative_;
  // With 120 kills in total and 20 in the open round this gives 100, in a separate record that
  // later increments do not touch.
  return std::make_shared<const Statistics>(cumulative_->without(*round_));
}

void StatisticsProvider::discardRoundStatistics() {
  *cumulative_ = cumulative_->without(*round_);
  // Must follow the subtraction, which still needs the round's figures.
  clearRoundStatistics();
}

void StatisticsProvider::updateBestRoundStatistics(std::shared_ptr<Statistics> statistics) {
  // Refused before the old record is let go, since other methods dereference it unchecked.
  if (!statistics) throw std::invalid_argument("updateBestRoundStatistics needs a record");
  bestRound_ = std::move(statistics);
  notifyListeners();
}

void StatisticsProvider::updateCumulativeStatistics(std::shared_ptr<Statistics> statistics) {
  if (!statistics) throw std::invalid_argument("updateCumulativeStatistics needs a record");
  cumulative_ = std::move(statistics);
  notifyListeners();
}

}  // namespace morvane
