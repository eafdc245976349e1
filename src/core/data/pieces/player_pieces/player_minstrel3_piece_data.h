/*
 * Declares the last fragile support tier, closed by final.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerMinstrel3PieceData final : public PlayerPieceData {
 public:
  PlayerMinstrel3PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
