#include "data/pieces/player_pieces/player_king_piece_data.h"

namespace morvane {

PlayerKingPieceData::PlayerKingPieceData() {
  name = "King";
  description = "The army leader";
  quote = "Under his rule, we will once again be truly free";
  traits = {text("If this piece is removed from the board, the player instantly loses")};
  maxHp = 1;
  tier = 3;
  cost = 0;
}

PieceGraphic PlayerKingPieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF43F}, 0xFF2A2A2A}}};
}

}  // namespace morvane
