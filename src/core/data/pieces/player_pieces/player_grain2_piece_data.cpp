/*
 * Sets up the middle tier of the economy line, which pays twice what Grain does: income 2 and
 * vault 16. It is static and gets no moves, so the placement hook carries its whole effect.
 */
#include "data/pieces/player_pieces/player_grain2_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include <memory>

#include "data/effects/income_effect_data.h"
#include "data/effects/vault_effect_data.h"
#include "data/pieces/player_pieces/player_grain3_piece_data.h"

namespace morvane {

PlayerGrain2PieceData::PlayerGrain2PieceData() {
  offerOnlyHookedKinds<PlayerGrain2PieceData>();
  name = "Fish";
  description = "Economy piece that boosts piece income";
  quote = "Food for the village";
  // These numbers only describe the payout and must match the arguments in the hook below.
  traits = {text("Gains"), EffectSpanData{IncomeEffectData::instance(), 2}, text("and"),
            EffectSpanData{VaultEffectData::instance(), 16}, text("when placed on the board")};
  maxHp = 1;
  isStatic = true;
  tier = 1;
  cost = 0;
  upgrade = std::make_shared<const PlayerGrain3PieceData>();
}

PieceGraphic PlayerGrain2PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF578}}}};
}

// A placement event for another piece comes back from the shared rule with nothing queued.
EventPtr PlayerGrain2PieceData::resolveInstantBoardPieceEvent(
    const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece) const {
  return piece_rules::economyOnPlacement(e, piece, 2, 16);
}

}  // namespace morvane
