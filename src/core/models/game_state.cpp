/*
 * Holds the round's two random generators empty until each is set, once, and refuses to hand one
 * out before then.
 */
#include "models/game_state.h"

#include <stdexcept>
#include <utility>

namespace morvane {

GameState::GameState(Board board_, std::vector<TurnDataPtr> turns_)
    : board(std::move(board_)), turns(std::move(turns_)) {}

Rng& GameState::roundRng() {
  // An unset generator throws here instead of a null pointer being dereferenced; hasRngs() tells
  // beforehand whether both are there.
  if (!roundRng_) throw std::logic_error("roundRng is not set");
  return *roundRng_;
}

Rng& GameState::turnRng() {
  if (!turnRng_) throw std::logic_error("turnRng is not set");
  return *turnRng_;
}

void GameState::setRoundRng(Rng rng) {
  if (roundRng_) throw std::logic_error("roundRng can only be set once");
  roundRng_ = std::make_unique<Rng>(std::move(rng));
}

void GameState::setTurnRng(Rng rng) {
  if (turnRng_) throw std::logic_error("turnRng can only be set once");
  turnRng_ = std::make_unique<Rng>(std::move(rng));
}

}  // namespace morvane
