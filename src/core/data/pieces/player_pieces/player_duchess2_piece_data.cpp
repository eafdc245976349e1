/*
 * Sets up the middle tier of the damage line, with strength 2 and a reach of 5 instead of 2.
 */
#include "data/pieces/player_pieces/player_duchess2_piece_data.h"

#include <memory>

#include "data/effects/instant_damage_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_duchess3_piece_data.h"

namespace morvane {

PlayerDuchess2PieceData::PlayerDuchess2PieceData() {
  offerOnlyHookedKinds<PlayerDuchess2PieceData>();
  name = "Princess";
  description = "Flexible damage dealer";
  quote = "With her shackles removed, we are capable of so much more";
  maxHp = 2;
  isStatic = false;
  tier = 1;
  cost = 0;
  upgrade = std::make_shared<const PlayerDuchess3PieceData>();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  // The first set changes from the O1 of the previous tier to O2, while the second stays D1, so
  // the two calls do not scale in the same way.
  addRays(moves, damage, offsets::O2, {1, 2, 3, 4, 5}, 2);
  addRays(moves, damage, offsets::D1, {1, 2, 3, 4, 5}, 2);
}

PieceGraphic PlayerDuchess2PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kRpg, 0xE980}}}};
}

}  // namespace morvane
