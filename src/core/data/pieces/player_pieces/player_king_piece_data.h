/*
 * Declares a piece kind defined by its constructor data and icon.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerKingPieceData final : public PlayerPieceData {
 public:
  PlayerKingPieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
