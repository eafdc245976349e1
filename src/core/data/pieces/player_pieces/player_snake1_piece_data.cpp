/*
 * Sets up the first of three close combat ranks that heal themselves. The constructor supplies the
 * attack and the next rank, and the turn hook asks a shared rule to heal by this rank's amount.
 */
#include "data/pieces/player_pieces/player_snake1_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include <memory>

#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/instant_heal_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_snake2_piece_data.h"

namespace morvane {

PlayerSnake1PieceData::PlayerSnake1PieceData() {
  offerOnlyHookedKinds<PlayerSnake1PieceData>();
  name = "Snake";
  description = "Close combat piece with decent survivability";
  traits = {text("Applies"), EffectSpanData{InstantHealEffectData::instance(), 1},
            text("to itself each turn")};
  maxHp = 3;
  isStatic = false;
  tier = 0;
  cost = 3;
  // Wyvern is built here and in turn builds Hydra, so creating one Snake creates the data of all
  // three ranks.
  upgrade = std::make_shared<const PlayerSnake2PieceData>();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  addSingles(moves, damage, offsets::M8, 2);
}

PieceGraphic PlayerSnake1PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kRpg, 0xEAA5}}}};
}

EventPtr PlayerSnake1PieceData::resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& e,
                                                      Piece& piece) const {
  // The healing of 1 is independent of the trait's literal, which only describes it; keep the two
  // equal.
  return piece_rules::healOnTurnStart(e, piece, 1);
}

}  // namespace morvane
