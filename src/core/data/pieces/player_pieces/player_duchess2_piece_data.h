/*
 * Declares the middle damage tier, with no event hooks of its own.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerDuchess2PieceData final : public PlayerPieceData {
 public:
  PlayerDuchess2PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
