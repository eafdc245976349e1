/*
 * Declares the Lance, whose constructor fills in its stats and moves.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class EnemyLancePieceData final : public EnemyPieceData {
 public:
  EnemyLancePieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
