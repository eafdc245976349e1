/*
 * Sets up the entry tier of a fragile support line that gives two effects, empower and protected,
 * to the same O1 tiles.
 */
#include "data/pieces/player_pieces/player_minstrel1_piece_data.h"

#include <memory>

#include "data/effects/empower_effect_data.h"
#include "data/effects/protected_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_minstrel2_piece_data.h"

namespace morvane {

PlayerMinstrel1PieceData::PlayerMinstrel1PieceData() {
  offerOnlyHookedKinds<PlayerMinstrel1PieceData>();
  name = "Minstrel";
  description = "Fragile support piece that boosts allies";
  maxHp = 1;
  isStatic = false;
  tier = 0;
  cost = 3;
  upgrade = std::make_shared<const PlayerMinstrel2PieceData>();
  const EffectDataPtr empower = EmpowerEffectData::instance();
  const EffectDataPtr guard = ProtectedEffectData::instance();
  // One loop adds both effects for an offset before moving on, so their entries alternate in the
  // move list rather than forming two blocks.
  for (Coord d : offsets::O1) {
    moves.push_back(single(empower, d, 1));
    moves.push_back(single(guard, d, 1));
  }
}

PieceGraphic PlayerMinstrel1PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF569}}}};
}

}  // namespace morvane
