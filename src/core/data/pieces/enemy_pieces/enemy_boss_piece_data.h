#pragma once

#include "models/piece_data.h"

namespace morvane {

class EnemyBossPieceData final : public EnemyPieceData {
 public:
  EnemyBossPieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
