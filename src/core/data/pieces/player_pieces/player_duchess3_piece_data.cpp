/*
 * Sets up the last tier of the damage line: directions and reach match the Princess, and only the
 * strength rises, from 2 to 3. No upgrade is set, so the line ends here.
 */
#include "data/pieces/player_pieces/player_duchess3_piece_data.h"

#include "data/effects/instant_damage_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

PlayerDuchess3PieceData::PlayerDuchess3PieceData() {
  offerOnlyHookedKinds<PlayerDuchess3PieceData>();
  name = "Queen";
  description = "Flexible damage dealer";
  quote =
      "Once this is all over my love, we will soar above the clouds... and the world will be "
      "ours...";
  maxHp = 2;
  isStatic = false;
  tier = 2;
  cost = 0;
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  addRays(moves, damage, offsets::O2, {1, 2, 3, 4, 5}, 3);
  addRays(moves, damage, offsets::D1, {1, 2, 3, 4, 5}, 3);
}

PieceGraphic PlayerDuchess3PieceData::buildGraphic() const {
  // The glyph code is read in kSolid, whereas the two earlier tiers use kRpg, so font and code
  // must change together.
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF445}}}};
}

}  // namespace morvane
