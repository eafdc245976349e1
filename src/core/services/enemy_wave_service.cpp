/*
 * Spends a points budget on enemies, one for each tile, drawing all randomness from the caller's
 * Rng. A normal wave shuffles the tiles, groups the enemy kinds by cost and lets the greedy loop
 * fill tiles from the front. A boss wave puts the boss on the first shuffled tile and passes the
 * others through the normal path.
 */
#include "services/enemy_wave_service.h"

#include <stdexcept>

#include "data/pieces/enemy_pieces/enemy_boss_piece_data.h"
#include "services/piece_data_service.h"

namespace morvane {

const EnemyWaveService& EnemyWaveService::instance() {
  static const EnemyWaveService service;
  return service;
}

std::vector<BoardPiecePtr> EnemyWaveService::generateEnemyWave(Rng& rng, std::vector<Coord>& coords,
                                                               int points) const {
  // Shuffling comes before the kind draws, so swapping these steps would give a different wave for
  // the same Rng state.
  rng.shuffle(coords);
  KindsByCost groups;
  for (const auto& kind : PieceDataService::instance().enemyPieces)
    groups[kind->waveCost].push_back(kind);
  return _generateEnemyWaveRec(rng, coords, 0, points, groups);
}

std::vector<BoardPiecePtr> EnemyWaveService::_generateEnemyWaveRec(
    Rng& rng, const std::vector<Coord>& coords, std::size_t first, int points,
    const KindsByCost& groups) const {
  std::vector<BoardPiecePtr> wave;
  // The recursion of the rule, unrolled: each step takes the first free tile.
  while (points > 0 && first < coords.size()) {
    bool placed = false;
    // With 7 points and groups at costs 1, 3 and 5, the picks cost 5, 1 and 1, provided three
    // tiles are free.
    for (int c = points; c >= 1; --c) {
      auto it = groups.find(c);
      if (it == groups.end() || it->second.empty()) continue;
      const auto& group = it->second;
      const auto& kind =
          group[static_cast<std::size_t>(rng.nextInt(static_cast<std::int64_t>(group.size())))];
      // Kinds compare by class and their data never changes, so the catalogue's
      // object serves every enemy of its kind.
      wave.push_back(std::make_shared<BoardPiece>(kind, coords[first]));
      ++first;
      points -= c;
      placed = true;
      break;
    }
    // Nothing is affordable any more, so the leftover points are dropped; without this exit the
    // loop would never end.
    if (!placed) break;
  }
  return wave;
}

std::vector<BoardPiecePtr> EnemyWaveService::generateEnemyBossWave(
    Rng& rng, std::vector<Coord>& coords) const {
  if (coords.empty()) throw std::logic_error("The boss wave needs a free tile");
  rng.shuffle(coords);
  std::vector<BoardPiecePtr> wave{
      std::make_shared<BoardPiece>(std::make_shared<EnemyBossPieceData>(), coords[0])};
  // The boss's tile is left out, so the escort cannot be placed on it.
  std::vector<Coord> rest(coords.begin() + 1, coords.end());
  auto escort = generateEnemyWave(rng, rest, kBossEscortPoints);
  wave.insert(wave.end(), escort.begin(), escort.end());
  return wave;
}

}  // namespace morvane
