#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerScout1PieceData final : public PlayerPieceData {
 public:
  PlayerScout1PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
