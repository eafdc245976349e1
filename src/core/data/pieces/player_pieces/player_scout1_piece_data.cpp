/*
 * Sets up the first of three ranged ranks that trade health for damage. The constructor fills in
 * the attack and the next rank, and the damage hook leaves the splintering to a shared rule,
 * giving it this rank's amount.
 */
#include "data/pieces/player_pieces/player_scout1_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include <memory>

#include "data/effects/instant_damage_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_scout2_piece_data.h"

namespace morvane {

PlayerScout1PieceData::PlayerScout1PieceData() {
  offerOnlyHookedKinds<PlayerScout1PieceData>();
  name = "Scout";
  description = "Ranged heavy damage dealer";
  traits = {text("Attacks splinter, applying"),
            EffectSpanData{InstantDamageEffectData::instance(), 1},
            text("to all enemies adjacent to the target")};
  maxHp = 2;
  isStatic = false;
  tier = 0;
  cost = 3;
  upgrade = std::make_shared<const PlayerScout2PieceData>();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  // The step list starts at 2, so the adjacent step 1 is not among the distances given.
  addRays(moves, damage, offsets::O1, {2, 3}, 2);
}

PieceGraphic PlayerScout1PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kRpg, 0xE99D}}}};
}

EventPtr PlayerScout1PieceData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                                        Piece& piece) const {
  // The splinter amount is 1 while the move itself carries 2; the trait text repeats the 1 and has
  // to follow it.
  return piece_rules::splinterOnHit(e, piece, 1);
}

}  // namespace morvane
