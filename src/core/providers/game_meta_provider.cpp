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

Task<void> GameMetaProvider::begin() {
  co_await achievements().clearRoundGameEvents();
  co_await achievements().markAllAchievementsAsSeen();
  co_await statistics().clearRoundStatistics();
  if (state_ == GameMetaState::initializing) state_ = GameMetaState::idle;
  notifyListeners();
}

void GameMetaProvider::markRunning() {
  if (state_ == GameMetaState::idle) state_ = GameMetaState::running;
  notifyListeners();
}

void GameMetaProvider::markIdle() {
  if (state_ == GameMetaState::running) state_ = GameMetaState::idle;
  notifyListeners();
}

void GameMetaProvider::requestPause() {
  if (state_ == GameMetaState::idle) state_ = GameMetaState::paused;
  notifyListeners();
}

void GameMetaProvider::requestUnpause() {
  if (state_ == GameMetaState::paused) state_ = GameMetaState::idle;
  notifyListeners();
}

Task<void> GameMetaProvider::setRunning() {
  markRunning();
  return {};
}

Task<void> GameMetaProvider::setIdle() {
  markIdle();
  return {};
}

Task<void> GameMetaProvider::pause() {
  requestPause();
  return {};
}

Task<void> GameMetaProvider::unpause() {
  requestUnpause();
  return {};
}

Task<void> GameMetaProvider::win() {
  state_ = GameMetaState::won;
  notifyListeners();
  co_await achievements().updateRoundAchievementsProgress();
  co_await statistics().incrementRoundsPlayed();
  co_await statistics().incrementRoundsWon();
}

Task<void> GameMetaProvider::lose() {
  state_ = GameMetaState::lost;
  notifyListeners();
  co_await achievements().updateRoundAchievementsProgress();
  co_await statistics().incrementRoundsPlayed();
}

}  // namespace morvane
