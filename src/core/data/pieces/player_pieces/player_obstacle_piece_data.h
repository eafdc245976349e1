/*
 * Declares a player piece that overrides its graphic and no event hook.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerObstaclePieceData final : public PlayerPieceData {
 public:
  PlayerObstaclePieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
