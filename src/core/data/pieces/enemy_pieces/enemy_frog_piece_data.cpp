/*
 * Defines a cheap piece that steps to the four straight neighbours and deals 1 damage to the four
 * diagonal ones.
 */
#include "data/pieces/enemy_pieces/enemy_frog_piece_data.h"

#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/movement_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

EnemyFrogPieceData::EnemyFrogPieceData() {
  offerOnlyHookedKinds<EnemyFrogPieceData>();
  name = "Frog";
  description = "Simple piece with low offensive power";
  maxHp = 2;
  isStatic = false;
  waveCost = 1;
  pawnReward = 2;
  const EffectDataPtr movement = MovementEffectData::instance();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  // The movement chains go in before the attacks, and chain order is the order in which the moves
  // act.
  addSingles(moves, movement, offsets::O2, 0);
  addSingles(moves, damage, offsets::D2, 1);
}

PieceGraphic EnemyFrogPieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF52E}, 0xFFFF4F4F}}};
}

}  // namespace morvane
