#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerGrain2PieceData final : public PlayerPieceData {
 public:
  PlayerGrain2PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
