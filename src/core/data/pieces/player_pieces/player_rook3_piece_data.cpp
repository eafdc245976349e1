/*
 * Sets up the last rook rank, following the same plan as the two before it: data in the
 * constructor, and a damage hook that delegates to the shared regrowth rule, here with 3.
 */
#include "data/pieces/player_pieces/player_rook3_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include "data/effects/protected_effect_data.h"
#include "data/effects/regrowth_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

PlayerRook3PieceData::PlayerRook3PieceData() {
  offerOnlyHookedKinds<PlayerRook3PieceData>();
  name = "Stronghold";
  description = "Protective piece with a lot of health";
  quote = "Virtually impenetrable through direct combat, only a fool would dare attack it.";
  traits = {text("Gains"), EffectSpanData{RegrowthEffectData::instance(), 3},
            text("whenever it takes damage")};
  // Health climbs 4, 6, 10 over the ranks, while protection and regrowth both climb 1, 2, 3.
  maxHp = 10;
  isStatic = false;
  tier = 2;
  cost = 0;
  const EffectDataPtr guard = ProtectedEffectData::instance();
  addRays(moves, guard, offsets::O1, {1, 2}, 3);
}

PieceGraphic PlayerRook3PieceData::buildGraphic() const {
  // This code point belongs to the brands font, unlike the solid glyphs of the lower ranks, so
  // font and code must change together.
  return {{GlyphLayer{IconGlyph{fonts::kBrands, 0xF286}}}};
}

EventPtr PlayerRook3PieceData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                                       Piece& piece) const {
  return piece_rules::regrowthOnHit(e, piece, 3);
}

}  // namespace morvane
