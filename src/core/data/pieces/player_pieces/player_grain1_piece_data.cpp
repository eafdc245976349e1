/*
 * Sets up the entry tier of an economy line that has no moves and instead pays out when placed.
 * The placement hook forwards to the shared economy rule, which checks that the placed piece is
 * this one.
 */
#include "data/pieces/player_pieces/player_grain1_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include <memory>

#include "data/effects/income_effect_data.h"
#include "data/effects/vault_effect_data.h"
#include "data/pieces/player_pieces/player_grain2_piece_data.h"

namespace morvane {

PlayerGrain1PieceData::PlayerGrain1PieceData() {
  offerOnlyHookedKinds<PlayerGrain1PieceData>();
  name = "Grain";
  description = "Economy piece that boosts piece income";
  quote = "Food for the family";
  // The amounts 1 and 8 are display text only; the hook below passes its own copies, so both
  // places must change together.
  traits = {text("Gains"), EffectSpanData{IncomeEffectData::instance(), 1}, text("and"),
            EffectSpanData{VaultEffectData::instance(), 8}, text("when placed on the board")};
  maxHp = 1;
  isStatic = true;
  tier = 0;
  cost = 3;
  upgrade = std::make_shared<const PlayerGrain2PieceData>();
}

PieceGraphic PlayerGrain1PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xE2CD}}}};
}

// Queues two effects on the piece itself, income 1 and vault 8.
EventPtr PlayerGrain1PieceData::resolveInstantBoardPieceEvent(
    const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece) const {
  return piece_rules::economyOnPlacement(e, piece, 1, 8);
}

}  // namespace morvane
