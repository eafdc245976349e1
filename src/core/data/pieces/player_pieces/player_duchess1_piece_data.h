/*
 * Declares the entry damage tier, built from inherited fields and an icon.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerDuchess1PieceData final : public PlayerPieceData {
 public:
  PlayerDuchess1PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
