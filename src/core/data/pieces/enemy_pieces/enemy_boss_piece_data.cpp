/*
 * Defines the boss: attack and movement chains in eight directions, a two-layer graphic, and two
 * hooks. One hook replaces hits on this piece with halved ones, the other gives it Regrowth when
 * it is placed on the board.
 */
#include "data/pieces/enemy_pieces/enemy_boss_piece_data.h"

#include <algorithm>
#include "data/effects/regrowth_effect_data.h"
#include "models/piece.h"

#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/movement_effect_data.h"
#include "data/effects/regrowth_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

EnemyBossPieceData::EnemyBossPieceData() {
  offerOnlyHookedKinds<EnemyBossPieceData>();
  name = "False King";
  description = "Slay him, take your rightful place on the throne";
  traits = {text("Negates half of all incoming damage"), lineBreak(), text("Gains"),
            EffectSpanData{RegrowthEffectData::instance(), 5}, text("when placed on the board")};
  maxHp = 10;
  isStatic = false;
  waveCost = 0;
  pawnReward = 2;
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  const EffectDataPtr movement = MovementEffectData::instance();
  // In each direction the attack comes first; the step beside it is where the
  // enemy AI walks when nothing is in reach.
  for (Coord d : {Coord{0, -1}, Coord{0, 1}, Coord{-1, 0}, Coord{1, 0}, Coord{-1, -1}, Coord{1, -1},
                  Coord{-1, 1}, Coord{1, 1}}) {
    // Direction {1, 0} attacks at {1, 0} and {2, 0} with strength 4. The loop adds 16 chains in
    // all.
    moves.push_back(ray(damage, d, {1, 2}, 4));
    moves.push_back(single(movement, d, 0));
  }
}

PieceGraphic EnemyBossPieceData::buildGraphic() const {
  GlyphLayer body{IconGlyph{fonts::kSolid, 0xF521}, 0xFFFF4F4F};
  GlyphLayer mark{IconGlyph{fonts::kSolid, 0xF54C}};
  mark.size = 10;
  mark.topInset = 6;
  mark.shadowColor = 0xFFFFFFFF;
  mark.shadowOffset = Coord{1, 0};
  return {{body, mark}};
}

EventPtr EnemyBossPieceData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                                     Piece& piece) const {
  // The hook may see hits on other pieces, which must keep their full damage.
  if (!samePiece(e->target.get(), &piece)) return e;
  // Integer division rounds down and the floor is 1, so 7 becomes 3 and 1 stays 1.
  auto halved = makeEvent<DamagePieceEvent>(e->source, e->target, std::max(1, e->damage / 2), true);
  // Keeps Thorned's limit working on the replacement event.
  halved->thornDepth = e->thornDepth;
  return halved;
}

EventPtr EnemyBossPieceData::resolveInstantBoardPieceEvent(
    const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece) const {
  if (!samePiece(e->piece.get(), &piece)) return e;
  auto self = piece.self();
  // The boss is both source and target. The 5 here must match the 5 shown in traits above.
  e->addPostEvent(makeEvent<AddEffectEvent>(RegrowthEffectData::instance(), self, self, 5));
  return e;
}

}  // namespace morvane
