/*
 * Sets up the last tier of the fragile support line, with empower at 3, protected still at 1 and
 * no upgrade.
 */
#include "data/pieces/player_pieces/player_minstrel3_piece_data.h"

#include "data/effects/empower_effect_data.h"
#include "data/effects/protected_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

PlayerMinstrel3PieceData::PlayerMinstrel3PieceData() {
  offerOnlyHookedKinds<PlayerMinstrel3PieceData>();
  name = "Muse";
  description = "Fragile support piece that boosts allies";
  quote = "Simply divine";
  maxHp = 1;
  isStatic = false;
  tier = 2;
  cost = 0;
  const EffectDataPtr empower = EmpowerEffectData::instance();
  const EffectDataPtr guard = ProtectedEffectData::instance();
  // Both effects reuse the O1 offsets, so the line gains strength per tier but no wider coverage.
  for (Coord d : offsets::O1) {
    moves.push_back(single(empower, d, 3));
    moves.push_back(single(guard, d, 1));
  }
}

PieceGraphic PlayerMinstrel3PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF3C9}}}};
}

}  // namespace morvane
