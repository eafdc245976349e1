/*
 * Sets up the first of three rook ranks. The constructor fills in stats, protecting moves and the
 * next rank, while the damage hook hands its event to a shared rule with this rank's regrowth
 * amount.
 */
#include "data/pieces/player_pieces/player_rook1_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include <memory>

#include "data/effects/protected_effect_data.h"
#include "data/effects/regrowth_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_rook2_piece_data.h"

namespace morvane {

PlayerRook1PieceData::PlayerRook1PieceData() {
  offerOnlyHookedKinds<PlayerRook1PieceData>();
  name = "Rook";
  description = "Protective piece with a lot of health";
  traits = {text("Gains"), EffectSpanData{RegrowthEffectData::instance(), 1},
            text("whenever it takes damage")};
  maxHp = 4;
  isStatic = false;
  tier = 0;
  cost = 3;
  // Building this rank also builds Castle, whose constructor builds Stronghold, so the chain must
  // never lead back here or construction would not end.
  upgrade = std::make_shared<const PlayerRook2PieceData>();
  const EffectDataPtr guard = ProtectedEffectData::instance();
  addRays(moves, guard, offsets::O1, {1, 2}, 1);
}

PieceGraphic PlayerRook1PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF447}}}};
}

EventPtr PlayerRook1PieceData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                                       Piece& piece) const {
  // This 1 is separate from the one shown in traits, so change both together.
  return piece_rules::regrowthOnHit(e, piece, 1);
}

}  // namespace morvane
