/*
 * Declares the middle scout rank, whose constructor links to the last rank.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerScout2PieceData final : public PlayerPieceData {
 public:
  PlayerScout2PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
