/*
 * Sets up the middle tier of the leech and poison line, where both strengths rise to 2 and hit
 * points drop from 3 to 2. The offset sets are unchanged.
 */
#include "data/pieces/player_pieces/player_herbalist2_piece_data.h"

#include <memory>

#include "data/effects/instant_leech_effect_data.h"
#include "data/effects/poison_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_herbalist3_piece_data.h"

namespace morvane {

PlayerHerbalist2PieceData::PlayerHerbalist2PieceData() {
  offerOnlyHookedKinds<PlayerHerbalist2PieceData>();
  name = "Apothecary";
  description = "Powerful piece that can hurt nearby allies";
  maxHp = 2;
  isStatic = false;
  tier = 1;
  cost = 0;
  // Cost is 0 and the Herbalist holds this kind as its upgrade, just as this one holds the Witch.
  upgrade = std::make_shared<const PlayerHerbalist3PieceData>();
  const EffectDataPtr leech = InstantLeechEffectData::instance();
  const EffectDataPtr poison = PoisonEffectData::instance();
  addSingles(moves, leech, offsets::O1, 2);
  addSingles(moves, poison, offsets::R12, 2);
}

PieceGraphic PlayerHerbalist2PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF0C3}}}};
}

}  // namespace morvane
