/*
 * Declares a stand-alone piece kind that supplies only data and icon.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerFlagPieceData final : public PlayerPieceData {
 public:
  PlayerFlagPieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
