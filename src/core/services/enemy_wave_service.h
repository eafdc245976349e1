#pragma once

#include <map>
#include <vector>

#include "models/piece.h"
#include "utils/rng.h"

namespace morvane {

// Turns a budget of points into enemies on free border tiles.
class EnemyWaveService {
 public:
  static const EnemyWaveService& instance();

  using KindsByCost = std::map<int, std::vector<EnemyPieceDataPtr>>;

  // Shuffles `coords` in place, then spends `points` greedily, most expensive
  // group first, one enemy per tile.
  std::vector<BoardPiecePtr> generateEnemyWave(Rng& rng, std::vector<Coord>& coords,
                                               int points) const;
  // The boss on the first shuffled tile, then an escort worth 30 points. Needs at
  // least one coordinate.
  std::vector<BoardPiecePtr> generateEnemyBossWave(Rng& rng, std::vector<Coord>& coords) const;
  // The recursive step: `coords` from `first` on are still free.
  std::vector<BoardPiecePtr> _generateEnemyWaveRec(Rng& rng, const std::vector<Coord>& coords,
                                                   std::size_t first, int points,
                                                   const KindsByCost& groups) const;

  static constexpr int kBossEscortPoints = 30;
};

}  // namespace morvane
