/*
 * Declares the middle support tier, which differs only in data and icon.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerBishop2PieceData final : public PlayerPieceData {
 public:
  PlayerBishop2PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
