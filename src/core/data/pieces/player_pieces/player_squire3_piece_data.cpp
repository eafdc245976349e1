/*
 * Sets up the last supporting rank, which has the most shielded patterns of the three and no
 * upgrade or event hook of its own.
 */
#include "data/pieces/player_pieces/player_squire3_piece_data.h"

#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/instant_shield_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

PlayerSquire3PieceData::PlayerSquire3PieceData() {
  offerOnlyHookedKinds<PlayerSquire3PieceData>();
  name = "Commander";
  description = "Supporting piece with border damage";
  quote = "Once part of the false king's inner circle, he knows every trick up the tyrant's sleeve";
  maxHp = 3;
  isStatic = false;
  tier = 2;
  cost = 0;
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  const EffectDataPtr shield = InstantShieldEffectData::instance();
  // The shift seen in Knight repeats: damage moves on to C12, and K8, which Knight attacked, joins
  // the shielded patterns. No pattern is listed for both effects.
  addSingles(moves, damage, offsets::C12, 3);
  addSingles(moves, shield, offsets::O1, 3);
  addSingles(moves, shield, offsets::D1, 3);
  addSingles(moves, shield, offsets::K8, 3);
}

PieceGraphic PlayerSquire3PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF8C1}}}};
}

}  // namespace morvane
