/*
 * Declares a final piece kind that fills inherited fields and supplies an icon.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerBishop1PieceData final : public PlayerPieceData {
 public:
  PlayerBishop1PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
