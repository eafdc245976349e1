/*
 * Declares the final support tier, a leaf class with data and icon.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerBishop3PieceData final : public PlayerPieceData {
 public:
  PlayerBishop3PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
