/*
 * Declares the last leech and poison tier, a final leaf class.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerHerbalist3PieceData final : public PlayerPieceData {
 public:
  PlayerHerbalist3PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
