/*
 * Builds the move chains that piece constructors put in their move lists; the add functions append
 * and leave existing chains in place.
 */
#include "data/pieces/move_patterns.h"

namespace morvane {

MoveChain ray(const EffectDataPtr& effect, Coord dir, const std::vector<int>& distances,
              int strength) {
  MoveChain chain;
  chain.reserve(distances.size());
  // Direction {1, 0} with distances {1, 2} gives steps {1, 0} and {2, 0}; an empty distance list
  // gives an empty chain.
  for (int k : distances) chain.emplace_back(effect, dir * k, strength);
  return chain;
}

MoveChain single(const EffectDataPtr& effect, Coord offset, int strength) {
  return {MoveEffect(effect, offset, strength)};
}

void addRays(std::vector<MoveChain>& moves, const EffectDataPtr& effect,
             std::span<const Coord> dirs, const std::vector<int>& distances, int strength) {
  for (Coord d : dirs) moves.push_back(ray(effect, d, distances, strength));
}

void addSingles(std::vector<MoveChain>& moves, const EffectDataPtr& effect,
                std::span<const Coord> at, int strength) {
  for (Coord offset : at) moves.push_back(single(effect, offset, strength));
}

}  // namespace morvane
