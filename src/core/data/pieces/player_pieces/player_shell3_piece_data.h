/*
 * Declares the last shell rank, which supplies its data and graphic.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerShell3PieceData final : public PlayerPieceData {
 public:
  PlayerShell3PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
