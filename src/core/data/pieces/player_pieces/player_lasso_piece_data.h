#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerLassoPieceData final : public PlayerPieceData {
 public:
  PlayerLassoPieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
