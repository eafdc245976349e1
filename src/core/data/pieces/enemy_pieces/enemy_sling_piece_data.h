/*
 * Declares the Sling, whose constructor fills in its stats and moves.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class EnemySlingPieceData final : public EnemyPieceData {
 public:
  EnemySlingPieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
