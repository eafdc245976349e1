/*
 * Declares the first squire rank, which overrides no event hook.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerSquire1PieceData final : public PlayerPieceData {
 public:
  PlayerSquire1PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
