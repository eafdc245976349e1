/*
 * Sets up the entry tier of a damage line that sends one effect, instant damage at strength 1,
 * along two sets of directions with reach 1 and 2.
 */
#include "data/pieces/player_pieces/player_duchess1_piece_data.h"

#include <memory>

#include "data/effects/instant_damage_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_duchess2_piece_data.h"

namespace morvane {

PlayerDuchess1PieceData::PlayerDuchess1PieceData() {
  offerOnlyHookedKinds<PlayerDuchess1PieceData>();
  name = "Duchess";
  description = "Flexible damage dealer";
  quote = "They won't let her say yes";
  maxHp = 2;
  isStatic = false;
  tier = 0;
  cost = 3;
  // Creates the Princess, and through her constructor the Queen, before this constructor finishes.
  upgrade = std::make_shared<const PlayerDuchess2PieceData>();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  addRays(moves, damage, offsets::O1, {1, 2}, 1);
  addRays(moves, damage, offsets::D1, {1, 2}, 1);
}

PieceGraphic PlayerDuchess1PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kRpg, 0xE9F8}}}};
}

}  // namespace morvane
