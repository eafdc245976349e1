/*
 * Sets up a one-use spell whose moves are cast when it is placed. The constructor defines four
 * neighbouring targets, and the placement hook hands the event and piece to a shared rule that
 * casts them.
 */
#include "data/pieces/player_pieces/player_tornado_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include "data/effects/instant_haste_effect_data.h"
#include "data/effects/instant_slowness_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

PlayerTornadoPieceData::PlayerTornadoPieceData() {
  offerOnlyHookedKinds<PlayerTornadoPieceData>();
  name = "Tornado Spell";
  description = "Spell that manipulates the speed of adjacent pieces";
  quote = "We're not in Kansas anymore!";
  traits = {text("Applies its move effects when placed on the board and then disappears")};
  maxHp = 1;
  isStatic = false;
  tier = 3;
  cost = 3;
  const EffectDataPtr haste = InstantHasteEffectData::instance();
  const EffectDataPtr slowness = InstantSlownessEffectData::instance();
  // Vertical neighbours get haste and horizontal ones slowness, each with amount 2. The targets
  // are pushed one by one because the two axes carry different effects, so one shared pattern
  // would not fit.
  moves.push_back(single(haste, {0, -1}, 2));
  moves.push_back(single(haste, {0, 1}, 2));
  moves.push_back(single(slowness, {-1, 0}, 2));
  moves.push_back(single(slowness, {1, 0}, 2));
}

PieceGraphic PlayerTornadoPieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF76F}}}};
}

EventPtr PlayerTornadoPieceData::resolveInstantBoardPieceEvent(
    const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece) const {
  return piece_rules::castOnPlacement(e, piece);
}

}  // namespace morvane
