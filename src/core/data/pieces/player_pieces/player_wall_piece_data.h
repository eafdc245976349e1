#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerWallPieceData final : public PlayerPieceData {
 public:
  PlayerWallPieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
