/*
 * Sets up the last tier of the leech and poison line, with both strengths at 3, one hit point left
 * and a third effect added.
 */
#include "data/pieces/player_pieces/player_herbalist3_piece_data.h"

#include "data/effects/curse_effect_data.h"
#include "data/effects/instant_leech_effect_data.h"
#include "data/effects/poison_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

PlayerHerbalist3PieceData::PlayerHerbalist3PieceData() {
  offerOnlyHookedKinds<PlayerHerbalist3PieceData>();
  name = "Witch";
  description = "Powerful piece that can hurt nearby allies";
  quote = "Nothing is off limits";
  maxHp = 1;
  isStatic = false;
  tier = 2;
  cost = 0;
  const EffectDataPtr leech = InstantLeechEffectData::instance();
  const EffectDataPtr poison = PoisonEffectData::instance();
  const EffectDataPtr curse = CurseEffectData::instance();
  addSingles(moves, leech, offsets::O1, 3);
  addSingles(moves, poison, offsets::R12, 3);
  // Curse is new in this tier and uses its own offsets, D2, at strength 1, so it does not follow
  // the 1, 2, 3 scaling of the other two.
  addSingles(moves, curse, offsets::D2, 1);
}

PieceGraphic PlayerHerbalist3PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF6E8}}}};
}

}  // namespace morvane
