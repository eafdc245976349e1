#include "models/game_state.h"

#include <stdexcept>

namespace morvane {

GameState::GameState() {
  const auto peace = std::make_shared<SimpleTurnData>();
  for (int i = 0; i < 6; ++i) {
    turns.push_back(std::make_shared<WaveTurnData>(i % 2 == 1, 10 * (i + 1)));
    for (int k = 0; k < 3; ++k) turns.push_back(peace);
  }
  turns.push_back(std::make_shared<BossTurnData>());
  turns.push_back(std::make_shared<FinalTurnData>());
}

Rng& GameState::roundRng() {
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
