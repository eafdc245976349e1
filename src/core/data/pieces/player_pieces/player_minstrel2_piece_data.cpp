/*
 * Sets up the middle tier of the fragile support line. Offsets and hit points stay as for the
 * Minstrel, and only the empower strength and the upgrade fields move on.
 */
#include "data/pieces/player_pieces/player_minstrel2_piece_data.h"

#include <memory>

#include "data/effects/empower_effect_data.h"
#include "data/effects/protected_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_minstrel3_piece_data.h"

namespace morvane {

PlayerMinstrel2PieceData::PlayerMinstrel2PieceData() {
  offerOnlyHookedKinds<PlayerMinstrel2PieceData>();
  name = "Bard";
  description = "Fragile support piece that boosts allies";
  maxHp = 1;
  isStatic = false;
  tier = 1;
  cost = 0;
  upgrade = std::make_shared<const PlayerMinstrel3PieceData>();
  const EffectDataPtr empower = EmpowerEffectData::instance();
  const EffectDataPtr guard = ProtectedEffectData::instance();
  for (Coord d : offsets::O1) {
    // Empower rises to 2 here while the protected entry below stays at 1 in all three tiers.
    moves.push_back(single(empower, d, 2));
    moves.push_back(single(guard, d, 1));
  }
}

PieceGraphic PlayerMinstrel2PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF7A6}}}};
}

}  // namespace morvane
