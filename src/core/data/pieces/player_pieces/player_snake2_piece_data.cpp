/*
 * Sets up the middle rank of the self-healing line. It attacks in the same pattern as Snake with
 * larger numbers, and its turn hook passes a healing amount of 2 to the shared rule.
 */
#include "data/pieces/player_pieces/player_snake2_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include <memory>

#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/instant_heal_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_snake3_piece_data.h"

namespace morvane {

PlayerSnake2PieceData::PlayerSnake2PieceData() {
  offerOnlyHookedKinds<PlayerSnake2PieceData>();
  name = "Wyvern";
  description = "Close combat piece with decent survivability";
  traits = {text("Applies"), EffectSpanData{InstantHealEffectData::instance(), 2},
            text("to itself each turn")};
  maxHp = 5;
  isStatic = false;
  tier = 1;
  cost = 0;
  // The link runs one way, towards the higher rank; a link back to Snake would make the
  // constructors call each other without end.
  upgrade = std::make_shared<const PlayerSnake3PieceData>();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  // M8 is common to all three ranks, so a rank differs in amount and not in reach.
  addSingles(moves, damage, offsets::M8, 3);
}

PieceGraphic PlayerSnake2PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kRpg, 0xEAEB}}}};
}

EventPtr PlayerSnake2PieceData::resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& e,
                                                      Piece& piece) const {
  return piece_rules::healOnTurnStart(e, piece, 2);
}

}  // namespace morvane
