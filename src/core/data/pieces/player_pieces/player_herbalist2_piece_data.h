/*
 * Declares the middle leech and poison tier, without event hooks.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerHerbalist2PieceData final : public PlayerPieceData {
 public:
  PlayerHerbalist2PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
