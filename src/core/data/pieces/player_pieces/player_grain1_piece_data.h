#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerGrain1PieceData final : public PlayerPieceData {
 public:
  PlayerGrain1PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
