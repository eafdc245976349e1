/*
 * Declares the last damage tier, closed to further derivation by final.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerDuchess3PieceData final : public PlayerPieceData {
 public:
  PlayerDuchess3PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
