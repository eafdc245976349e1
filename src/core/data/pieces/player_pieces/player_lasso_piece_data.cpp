/*
 * Sets up a one-use spell whose move list is its payload. On placement the shared cast rule walks
 * that list, queues each effect relative to the spell's tile and then queues the spell's removal.
 */
#include "data/pieces/player_pieces/player_lasso_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include "data/effects/recall_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

PlayerLassoPieceData::PlayerLassoPieceData() {
  offerOnlyHookedKinds<PlayerLassoPieceData>();
  name = "Lasso Spell";
  description = "Spell that returns adjacent pieces to the inventory";
  quote = "Get over here!";
  traits = {text("Applies its move effects when placed on the board and then disappears")};
  maxHp = 1;
  isStatic = false;
  tier = 3;
  cost = 3;
  const EffectDataPtr recall = RecallEffectData::instance();
  // The cast rule reads these entries through flatMoves, so changing the pattern here changes what
  // the spell does when placed.
  addSingles(moves, recall, offsets::O1, 1);
}

PieceGraphic PlayerLassoPieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF002}}}};
}

EventPtr PlayerLassoPieceData::resolveInstantBoardPieceEvent(
    const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece) const {
  return piece_rules::castOnPlacement(e, piece);
}

}  // namespace morvane
