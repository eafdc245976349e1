/*
 * Declares the Frog, whose constructor fills its stats and moves.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class EnemyFrogPieceData final : public EnemyPieceData {
 public:
  EnemyFrogPieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
