/*
 * Sets up the first of three supporting ranks, which work through their moves alone and override
 * no event hook. Damage and shielding are separate entries in one list.
 */
#include "data/pieces/player_pieces/player_squire1_piece_data.h"

#include <memory>

#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/instant_shield_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_squire2_piece_data.h"

namespace morvane {

PlayerSquire1PieceData::PlayerSquire1PieceData() {
  offerOnlyHookedKinds<PlayerSquire1PieceData>();
  name = "Squire";
  description = "Supporting piece with border damage";
  maxHp = 1;
  isStatic = false;
  tier = 0;
  cost = 3;
  upgrade = std::make_shared<const PlayerSquire2PieceData>();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  const EffectDataPtr shield = InstantShieldEffectData::instance();
  // Damage and shield use different patterns, D1 and O1, with the same amount; in Knight, D1 turns
  // into a shield pattern.
  addSingles(moves, damage, offsets::D1, 1);
  addSingles(moves, shield, offsets::O1, 1);
}

PieceGraphic PlayerSquire1PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF3ED}}}};
}

}  // namespace morvane
