/*
 * Declares the entry tier of the one-hit-point support line.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerMinstrel1PieceData final : public PlayerPieceData {
 public:
  PlayerMinstrel1PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
