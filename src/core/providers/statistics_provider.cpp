#include "providers/statistics_provider.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace morvane {

StatisticsProvider::StatisticsProvider()
    : round_(std::make_shared<Statistics>(Statistics::raw())),
      bestRound_(std::make_shared<Statistics>(Statistics::raw())),
      cumulative_(std::make_shared<Statistics>(Statistics::raw())) {}

Task<void> StatisticsProvider::addToCounter(std::int64_t Statistics::*counter,
                                            std::int64_t amount) {
  (*round_).*counter += amount;
  (*cumulative_).*counter += amount;
  notifyListeners();
  return Task<void>();
}

Task<void> StatisticsProvider::addToUsage(UsageCounts Statistics::*usage, std::string_view name) {
  ((*round_).*usage).add(name);
  ((*cumulative_).*usage).add(name);
  notifyListeners();
  return Task<void>();
}

Task<void> StatisticsProvider::incrementTurnsSurvived() {
  return addToCounter(&Statistics::turnsSurvived, 1);
}
Task<void> StatisticsProvider::incrementPiecesKilled() {
  return addToCounter(&Statistics::piecesKilled, 1);
}
Task<void> StatisticsProvider::incrementPiecesLost() {
  return addToCounter(&Statistics::piecesLost, 1);
}
Task<void> StatisticsProvider::incrementPiecesBought() {
  return addToCounter(&Statistics::piecesBought, 1);
}
Task<void> StatisticsProvider::incrementDamageDealt(std::int64_t amount) {
  return addToCounter(&Statistics::damageDealt, amount);
}
Task<void> StatisticsProvider::incrementDamageTaken(std::int64_t amount) {
  return addToCounter(&Statistics::damageTaken, amount);
}
Task<void> StatisticsProvider::incrementPawnsGained(std::int64_t amount) {
  return addToCounter(&Statistics::pawnsGained, amount);
}
Task<void> StatisticsProvider::incrementPawnsSpent(std::int64_t amount) {
  return addToCounter(&Statistics::pawnsSpent, amount);
}
Task<void> StatisticsProvider::incrementRoundsWon() {
  return addToCounter(&Statistics::roundsWon, 1);
}
Task<void> StatisticsProvider::incrementRoundsPlayed() {
  return addToCounter(&Statistics::roundsPlayed, 1);
}
Task<void> StatisticsProvider::incrementPieceUsage(std::string_view pieceName) {
  return addToUsage(&Statistics::pieceUsage, pieceName);
}
Task<void> StatisticsProvider::incrementEffectUsage(std::string_view effectName) {
  return addToUsage(&Statistics::effectUsage, effectName);
}

Task<void> StatisticsProvider::mergeIntoBestRoundStatistics() {
  // A best round is a collection of records, each possibly from another round.
  // Losses count as records too: the larger number wins there as well.
  static constexpr std::int64_t Statistics::*kMerged[] = {
      &Statistics::turnsSurvived, &Statistics::piecesKilled, &Statistics::piecesBought,
      &Statistics::piecesLost,    &Statistics::damageDealt,  &Statistics::damageTaken,
      &Statistics::pawnsGained,   &Statistics::pawnsSpent,
  };
  for (auto counter : kMerged) {
    (*bestRound_).*counter = std::max((*bestRound_).*counter, (*round_).*counter);
  }
  notifyListeners();
  return Task<void>();
}

Task<void> StatisticsProvider::clearRoundStatistics() {
  round_ = std::make_shared<Statistics>(Statistics::raw());
  notifyListeners();
  return Task<void>();
}

Task<void> StatisticsProvider::updateBestRoundStatistics(std::shared_ptr<Statistics> statistics) {
  if (!statistics) throw std::invalid_argument("updateBestRoundStatistics needs a record");
  bestRound_ = std::move(statistics);
  notifyListeners();
  return Task<void>();
}

Task<void> StatisticsProvider::updateCumulativeStatistics(std::shared_ptr<Statistics> statistics) {
  if (!statistics) throw std::invalid_argument("updateCumulativeStatistics needs a record");
  cumulative_ = std::move(statistics);
  notifyListeners();
  return Task<void>();
}

}  // namespace morvane
