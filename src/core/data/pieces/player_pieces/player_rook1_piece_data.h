#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerRook1PieceData final : public PlayerPieceData {
 public:
  PlayerRook1PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
