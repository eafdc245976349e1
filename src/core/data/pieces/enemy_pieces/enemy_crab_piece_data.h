/*
 * Declares the Crab, whose constructor fills its stats and moves.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class EnemyCrabPieceData final : public EnemyPieceData {
 public:
  EnemyCrabPieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
