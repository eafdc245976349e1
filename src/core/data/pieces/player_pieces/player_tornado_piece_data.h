#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerTornadoPieceData final : public PlayerPieceData {
 public:
  PlayerTornadoPieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
