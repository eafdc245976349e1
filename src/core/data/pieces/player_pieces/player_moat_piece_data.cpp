/*
 * Sets up a builder piece that has no moves and hands placement to the shared build rule, which
 * swaps it for three obstacles.
 */
#include "data/pieces/player_pieces/player_moat_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include <memory>

#include "data/pieces/player_pieces/player_obstacle_piece_data.h"

namespace morvane {

PlayerMoatPieceData::PlayerMoatPieceData() {
  offerOnlyHookedKinds<PlayerMoatPieceData>();
  name = "Moat";
  description = "Terrain that raises a horizontal line of obstacles";
  // The obstacle data made here serves the description only; the build rule creates separate data
  // for each obstacle it places.
  traits = {text("When placed on the board, this piece is replaced by a horizontal line of"),
            bold("3"), PieceSpanData{std::make_shared<const PlayerObstaclePieceData>()}};
  maxHp = 1;
  isStatic = false;
  tier = 3;
  cost = 3;
}

PieceGraphic PlayerMoatPieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF7E5}}}};
}

EventPtr PlayerMoatPieceData::resolveInstantBoardPieceEvent(
    const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece) const {
  // Side (1, 0) makes the line horizontal: x - 1, x + 1, then the centre.
  return piece_rules::buildOnPlacement(e, piece, Coord{1, 0});
}

}  // namespace morvane
