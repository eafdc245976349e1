/*
 * Declares a builder piece kind with constructor data and an icon.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerMoatPieceData final : public PlayerPieceData {
 public:
  PlayerMoatPieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
