/*
 * Declares the middle squire rank, defined by data and graphic alone.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerSquire2PieceData final : public PlayerPieceData {
 public:
  PlayerSquire2PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
