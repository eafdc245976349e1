/*
 * Sets up the last tier of the economy line, doubling the payout again to income 4 and vault 32.
 * No upgrade is set, which ends the chain.
 */
#include "data/pieces/player_pieces/player_grain3_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include "data/effects/income_effect_data.h"
#include "data/effects/vault_effect_data.h"

namespace morvane {

PlayerGrain3PieceData::PlayerGrain3PieceData() {
  offerOnlyHookedKinds<PlayerGrain3PieceData>();
  name = "Cow";
  description = "Economy piece that boosts piece income";
  quote = "Food for the kingdom";
  // Shown to the player but not read by the hook, which repeats 4 and 32 as literals.
  traits = {text("Gains"), EffectSpanData{IncomeEffectData::instance(), 4}, text("and"),
            EffectSpanData{VaultEffectData::instance(), 32}, text("when placed on the board")};
  maxHp = 1;
  isStatic = true;
  tier = 2;
  cost = 0;
}

PieceGraphic PlayerGrain3PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF6C8}}}};
}

// The payout follows a placement event, not a turn event.
EventPtr PlayerGrain3PieceData::resolveInstantBoardPieceEvent(
    const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece) const {
  return piece_rules::economyOnPlacement(e, piece, 4, 32);
}

}  // namespace morvane
