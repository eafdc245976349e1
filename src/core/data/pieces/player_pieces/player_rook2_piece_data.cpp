/*
 * Sets up the middle rook rank, with more health and larger amounts than Rook. Its constructor
 * supplies the data and the link to the last rank, and its damage hook passes regrowth 2 to the
 * rule all three ranks share.
 */
#include "data/pieces/player_pieces/player_rook2_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include <memory>

#include "data/effects/protected_effect_data.h"
#include "data/effects/regrowth_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_rook3_piece_data.h"

namespace morvane {

PlayerRook2PieceData::PlayerRook2PieceData() {
  offerOnlyHookedKinds<PlayerRook2PieceData>();
  name = "Castle";
  description = "Protective piece with a lot of health";
  traits = {text("Gains"), EffectSpanData{RegrowthEffectData::instance(), 2},
            text("whenever it takes damage")};
  maxHp = 6;
  isStatic = false;
  tier = 1;
  cost = 0;
  // Stronghold sets no further upgrade, so the nested construction that starts in Rook stops one
  // level below this.
  upgrade = std::make_shared<const PlayerRook3PieceData>();
  const EffectDataPtr guard = ProtectedEffectData::instance();
  // The pattern and the steps {1, 2} are the same as for Rook; the amount alone rises, from 1 to
  // 2.
  addRays(moves, guard, offsets::O1, {1, 2}, 2);
}

PieceGraphic PlayerRook2PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF51D}}}};
}

EventPtr PlayerRook2PieceData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                                       Piece& piece) const {
  return piece_rules::regrowthOnHit(e, piece, 2);
}

}  // namespace morvane
