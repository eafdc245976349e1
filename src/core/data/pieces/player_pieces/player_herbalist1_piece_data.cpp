/*
 * Sets up the entry tier of a line that combines leech and poison, both at strength 1, on two
 * different offset sets. Later tiers trade hit points for strength, starting from 3 hit points
 * here.
 */
#include "data/pieces/player_pieces/player_herbalist1_piece_data.h"

#include <memory>

#include "data/effects/instant_leech_effect_data.h"
#include "data/effects/poison_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_herbalist2_piece_data.h"

namespace morvane {

PlayerHerbalist1PieceData::PlayerHerbalist1PieceData() {
  offerOnlyHookedKinds<PlayerHerbalist1PieceData>();
  name = "Herbalist";
  description = "Powerful piece that can hurt nearby allies";
  maxHp = 3;
  isStatic = false;
  tier = 0;
  cost = 3;
  // Both later tiers are built inside this call, one within the other.
  upgrade = std::make_shared<const PlayerHerbalist2PieceData>();
  const EffectDataPtr leech = InstantLeechEffectData::instance();
  const EffectDataPtr poison = PoisonEffectData::instance();
  addSingles(moves, leech, offsets::O1, 1);
  addSingles(moves, poison, offsets::R12, 1);
}

PieceGraphic PlayerHerbalist1PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF4D8}}}};
}

}  // namespace morvane
