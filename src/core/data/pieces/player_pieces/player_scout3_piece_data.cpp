/*
 * Sets up the last scout rank, with the longest reach and largest amounts of the three. Its data
 * comes from the constructor, and splintering is left to the shared rule.
 */
#include "data/pieces/player_pieces/player_scout3_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include "data/effects/instant_damage_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

PlayerScout3PieceData::PlayerScout3PieceData() {
  offerOnlyHookedKinds<PlayerScout3PieceData>();
  name = "Cannon";
  description = "Ranged heavy damage dealer";
  quote = "Embrace modernity";
  traits = {text("Attacks splinter, applying"),
            EffectSpanData{InstantDamageEffectData::instance(), 3},
            text("to all enemies adjacent to the target")};
  maxHp = 2;
  isStatic = false;
  tier = 2;
  cost = 0;
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  // Over the ranks the farthest step goes 3, 4, 5 and the amount 2, 4, 6; health stays at 2
  // throughout.
  addRays(moves, damage, offsets::O1, {2, 3, 4, 5}, 6);
}

PieceGraphic PlayerScout3PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kRpg, 0xE959}}}};
}

EventPtr PlayerScout3PieceData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                                        Piece& piece) const {
  // Must equal the 3 in the trait, which is a separate literal used for the description.
  return piece_rules::splinterOnHit(e, piece, 3);
}

}  // namespace morvane
