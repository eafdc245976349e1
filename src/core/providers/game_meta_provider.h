#pragma once

#include "async/task.h"
#include "enums/game_meta_state.h"
#include "providers/base_provider.h"

namespace morvane {

class AchievementsProvider;
class StatisticsProvider;

// The round's meta state: what the game view shows and whether a turn may start.
// It also does the bookkeeping when a round begins and ends.
class GameMetaProvider : public BaseProvider {
 public:
  GameMetaState state() const { return state_; }
  bool finished() const { return state_ == GameMetaState::won || state_ == GameMetaState::lost; }

  void update(AchievementsProvider* achievements, StatisticsProvider* statistics);

  Task<void> begin();
  Task<void> setRunning();
  Task<void> setIdle();
  Task<void> pause();
  Task<void> unpause();
  Task<void> win();
  Task<void> lose();

  // The synchronous cores of the operations above that never wait.
  void markRunning();
  void markIdle();
  void requestPause();
  void requestUnpause();

 private:
  AchievementsProvider& achievements() const;
  StatisticsProvider& statistics() const;

  GameMetaState state_ = GameMetaState::initializing;
  AchievementsProvider* achievements_ = nullptr;
  StatisticsProvider* statistics_ = nullptr;
};

}  // namespace morvane
