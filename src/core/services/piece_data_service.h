#pragma once

#include <vector>

#include "models/piece_data.h"
#include "utils/rng.h"

namespace morvane {

// Every piece kind of the game, in catalogue order. The lists are built once
// and never change; the shop rolls, the wave generator and the catalogue
// screen read them.
class PieceDataService {
 public:
  static const PieceDataService& instance();

  // Ten upgrade lines, each its tiers 0, 1 and 2.
  const std::vector<std::vector<PlayerPieceDataPtr>> pieceLines;
  // The kinds outside the lines, the king first.
  const std::vector<PlayerPieceDataPtr> specialPieces;
  const std::vector<EnemyPieceDataPtr> enemyPieces;
  const std::vector<EnemyPieceDataPtr> bossPieces;

  // The lines' kinds, line by line and tier by tier, then the special kinds.
  std::vector<PlayerPieceDataPtr> playerPieces() const;

  // Shop draws, one `nextInt` each: a special kind with a price for slot 0, a
  // tier-0 line kind with a price for the others.
  PlayerPieceDataPtr drawShopSpecialPiece(Rng& rng) const;
  PlayerPieceDataPtr drawShopLinePiece(Rng& rng) const;

 private:
  PieceDataService();

  std::vector<PlayerPieceDataPtr> shopSpecialPieces_;
  std::vector<PlayerPieceDataPtr> shopLinePieces_;
};

}  // namespace morvane
