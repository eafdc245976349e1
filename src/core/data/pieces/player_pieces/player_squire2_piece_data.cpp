/*
 * Sets up the middle supporting rank, again purely through stats and moves. Its damage moves to a
 * new pattern, and shielding takes over the one Squire attacked.
 */
#include "data/pieces/player_pieces/player_squire2_piece_data.h"

#include <memory>

#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/instant_shield_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_squire3_piece_data.h"

namespace morvane {

PlayerSquire2PieceData::PlayerSquire2PieceData() {
  offerOnlyHookedKinds<PlayerSquire2PieceData>();
  name = "Knight";
  description = "Supporting piece with border damage";
  quote = "There is nothing he wouldn't do for his king";
  maxHp = 2;
  isStatic = false;
  tier = 1;
  cost = 0;
  upgrade = std::make_shared<const PlayerSquire3PieceData>();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  const EffectDataPtr shield = InstantShieldEffectData::instance();
  // The damage pattern K8 is left out of the shields. All entries use amount 2, so raising one
  // alone would break the even progression of 1, 2, 3 over the ranks.
  addSingles(moves, damage, offsets::K8, 2);
  addSingles(moves, shield, offsets::O1, 2);
  addSingles(moves, shield, offsets::D1, 2);
}

PieceGraphic PlayerSquire2PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF441}}}};
}

}  // namespace morvane
