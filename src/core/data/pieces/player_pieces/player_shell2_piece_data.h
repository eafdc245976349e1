/*
 * Declares the middle shell rank, whose constructor links to the last.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerShell2PieceData final : public PlayerPieceData {
 public:
  PlayerShell2PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
