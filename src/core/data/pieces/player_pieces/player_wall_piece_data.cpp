/*
 * Sets up a piece that has no moves and acts once, when placed, by having a shared rule build
 * obstacles.
 */
#include "data/pieces/player_pieces/player_wall_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include <memory>

#include "data/pieces/player_pieces/player_obstacle_piece_data.h"

namespace morvane {

PlayerWallPieceData::PlayerWallPieceData() {
  offerOnlyHookedKinds<PlayerWallPieceData>();
  name = "Wall";
  description = "Terrain that raises a vertical line of obstacles";
  // The bold 3 is description only; the count is not passed to the building rule, so the two must
  // be kept in step by hand.
  traits = {text("When placed on the board, this piece is replaced by a vertical line of"),
            bold("3"), PieceSpanData{std::make_shared<const PlayerObstaclePieceData>()}};
  maxHp = 1;
  isStatic = false;
  tier = 3;
  cost = 3;
}

PieceGraphic PlayerWallPieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF793}}}};
}

EventPtr PlayerWallPieceData::resolveInstantBoardPieceEvent(
    const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece) const {
  // The step (0, 1) changes the second coordinate alone, which makes the line vertical.
  return piece_rules::buildOnPlacement(e, piece, Coord{0, 1});
}

}  // namespace morvane
