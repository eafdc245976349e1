/*
 * Sets up an inert static blocker with 5 hit points, no moves and no upgrade, which the shared
 * build rule places three at a time.
 */
#include "data/pieces/player_pieces/player_obstacle_piece_data.h"

namespace morvane {

PlayerObstaclePieceData::PlayerObstaclePieceData() {
  offerOnlyHookedKinds<PlayerObstaclePieceData>();
  name = "Obstacle";
  description = "Solid obstacle, only placeable by moats and walls";
  maxHp = 5;
  isStatic = true;
  tier = 3;
  cost = 0;
}

PieceGraphic PlayerObstaclePieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xE562}}}};
}

}  // namespace morvane
