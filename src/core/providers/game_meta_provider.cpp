/*
 * Moves the round through its states and settles its achievements and statistics at both ends.
 * Pause, run and idle steps act only from the state they expect, while winning and losing apply
 * from whatever state holds. The two providers are not owned here, and update must supply them
 * before begin, win or lose.
 */
#include "providers/game_meta_provider.h"

#include <stdexcept>

#include "providers/achievements_provider.h"
#include "providers/statistics_provider.h"

namespace morvane {

void GameMetaProvider::update(AchievementsProvider* achievements, StatisticsProvider* statistics) {
  achievements_ = achievements;
  statistics_ = statistics;
}

AchievementsProvider& GameMetaProvider::achievements() const {
  if (!achievements_) throw std::logic_error("GameMetaProvider used before update");
  return *achievements_;
}

StatisticsProvider& GameMetaProvider::statistics() const {
  if (!statistics_) throw std::logic_error("GameMetaProvider used before update");
  return *statistics_;
}

void GameMetaProvider::begin() {
  achievements().clearRoundGameEvents();
  achievements().markAllAchievementsAsSeen();
  statistics().beginRound();
  // The shop roll dispatched before this leaves the state initializing, since markRunning acts
  // only on idle.
  if (state_ == GameMetaState::initializing) state_ = GameMetaState::idle;
  notifyListeners();
}

void GameMetaProvider::markRunning() {
  if (state_ == GameMetaState::idle) state_ = GameMetaState::running;
  notifyListeners();
}

void GameMetaProvider::markIdle() {
  // A win or loss set during a dispatch outlasts its end, because only running returns to idle.
  if (state_ == GameMetaState::running) state_ = GameMetaState::idle;
  notifyListeners();
}

void GameMetaProvider::pause() {
  // A pause requested while running is dropped, not kept for later.
  if (state_ == GameMetaState::idle) state_ = GameMetaState::paused;
  notifyListeners();
}

void GameMetaProvider::unpause() {
  if (state_ == GameMetaState::paused) state_ = GameMetaState::idle;
  notifyListeners();
}

// The observers hear of the end once it is counted: the game route records
// the round on disk the moment it sees it over.
void GameMetaProvider::win() {
  // No earlier state is checked, so a second call would count the round again.
  state_ = GameMetaState::won;
  achievements().updateRoundAchievementsProgress();
  statistics().incrementRoundsPlayed();
  statistics().incrementRoundsWon();
  statistics().endRound();
  notifyListeners();
}

void GameMetaProvider::lose() {
  state_ = GameMetaState::lost;
  achievements().updateRoundAchievementsProgress();
  statistics().incrementRoundsPlayed();
  statistics().endRound();
  notifyListeners();
}

}  // namespace morvane
