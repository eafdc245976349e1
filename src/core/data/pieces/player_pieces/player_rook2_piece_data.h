#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerRook2PieceData final : public PlayerPieceData {
 public:
  PlayerRook2PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
