#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerTentaclePieceData final : public PlayerPieceData {
 public:
  PlayerTentaclePieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
