#pragma once

#include "enums/game_meta_state.h"
#include "providers/base_provider.h"

namespace morvane {

class AchievementsProvider;
class StatisticsProvider;

// The round's meta state: what the game view shows and whether a turn may start.
// It also does the bookkeeping when a round begins and ends. Every operation
// notifies the observers once done.
class GameMetaProvider : public BaseProvider {
 public:
  GameMetaState state() const { return state_; }
  bool finished() const { return state_ == GameMetaState::won || state_ == GameMetaState::lost; }

  void update(AchievementsProvider* achievements, StatisticsProvider* statistics);

  // Clears the round's events and statistics; the round becomes idle.
  void begin();
  // Idle <-> running, as the round's first dispatch starts and its last ends.
  void markRunning();
  void markIdle();
  // Idle <-> paused; from any other state nothing changes.
  void pause();
  void unpause();
  // The round is over: its achievement progress and the round counts are added.
  void win();
  void lose();

 private:
  AchievementsProvider& achievements() const;
  StatisticsProvider& statistics() const;

  GameMetaState state_ = GameMetaState::initializing;
  AchievementsProvider* achievements_ = nullptr;
  StatisticsProvider* statistics_ = nullptr;
};

}  // namespace morvane
