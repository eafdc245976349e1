/*
 * Declares the middle fragile support tier, with data and icon only.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerMinstrel2PieceData final : public PlayerPieceData {
 public:
  PlayerMinstrel2PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
