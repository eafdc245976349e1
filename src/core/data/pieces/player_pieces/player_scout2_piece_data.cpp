/*
 * Sets up the middle scout rank, which keeps the health of Scout but attacks further and harder.
 * As in the other ranks, the constructor holds the data and the splinter amount is handed to a
 * shared rule.
 */
#include "data/pieces/player_pieces/player_scout2_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include <memory>

#include "data/effects/instant_damage_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_scout3_piece_data.h"

namespace morvane {

PlayerScout2PieceData::PlayerScout2PieceData() {
  offerOnlyHookedKinds<PlayerScout2PieceData>();
  name = "Archer";
  description = "Ranged heavy damage dealer";
  traits = {text("Attacks splinter, applying"),
            EffectSpanData{InstantDamageEffectData::instance(), 2},
            text("to all enemies adjacent to the target")};
  maxHp = 2;
  isStatic = false;
  tier = 1;
  cost = 0;
  // Creates a fresh Cannon with each Archer; Cannon links to nothing further, which ends the
  // construction chain.
  upgrade = std::make_shared<const PlayerScout3PieceData>();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  // Compared with Scout, step 4 is added and the amount doubles from 2 to 4, while the splinter
  // amount goes from 1 to 2.
  addRays(moves, damage, offsets::O1, {2, 3, 4}, 4);
}

PieceGraphic PlayerScout2PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kRpg, 0xEAC0}}}};
}

EventPtr PlayerScout2PieceData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                                        Piece& piece) const {
  return piece_rules::splinterOnHit(e, piece, 2);
}

}  // namespace morvane
