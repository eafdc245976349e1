/*
 * Sets up the last rank of the self-healing line, with data in the constructor and healing at turn
 * start left to the shared rule.
 */
#include "data/pieces/player_pieces/player_snake3_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/instant_heal_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

PlayerSnake3PieceData::PlayerSnake3PieceData() {
  offerOnlyHookedKinds<PlayerSnake3PieceData>();
  name = "Hydra";
  description = "Close combat piece with decent survivability";
  traits = {text("Applies"), EffectSpanData{InstantHealEffectData::instance(), 3},
            text("to itself each turn")};
  // Health goes 3, 5, 7 over the ranks, healing 1, 2, 3 and damage 2, 3, 4, so this rank continues
  // even steps.
  maxHp = 7;
  isStatic = false;
  tier = 2;
  cost = 0;
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  addSingles(moves, damage, offsets::M8, 4);
}

PieceGraphic PlayerSnake3PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kRpg, 0xEA0B}}}};
}

EventPtr PlayerSnake3PieceData::resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& e,
                                                      Piece& piece) const {
  return piece_rules::healOnTurnStart(e, piece, 3);
}

}  // namespace morvane
