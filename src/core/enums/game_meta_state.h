/*
 * Names the states a game can be in, with a text form that carries the enum's name as prefix.
 */
#pragma once

#include <string>

namespace morvane {

enum class GameMetaState { initializing, idle, running, paused, won, lost };

inline std::string toString(GameMetaState s) {
  switch (s) {
    case GameMetaState::initializing: return "GameMetaState.initializing";
    case GameMetaState::idle: return "GameMetaState.idle";
    case GameMetaState::running: return "GameMetaState.running";
    case GameMetaState::paused: return "GameMetaState.paused";
    case GameMetaState::won: return "GameMetaState.won";
    case GameMetaState::lost: return "GameMetaState.lost";
  }
  // Only a value outside the enum gets here, so the function returns a string for every input.
  return "GameMetaState.?";
}

}  // namespace morvane
