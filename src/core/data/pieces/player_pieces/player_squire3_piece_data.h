/*
 * Declares the last squire rank, defined by data and graphic alone.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerSquire3PieceData final : public PlayerPieceData {
 public:
  PlayerSquire3PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
