/*
 * Declares the entry leech and poison tier through data and icon.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerHerbalist1PieceData final : public PlayerPieceData {
 public:
  PlayerHerbalist1PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
