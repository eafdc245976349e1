/*
 * Defines a piece that steps diagonally and hits for 2 at exactly two tiles along the straight
 * lines.
 */
#include "data/pieces/enemy_pieces/enemy_sling_piece_data.h"

#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/movement_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

EnemySlingPieceData::EnemySlingPieceData() {
  offerOnlyHookedKinds<EnemySlingPieceData>();
  name = "Sling";
  description = "Ranged damage dealer";
  maxHp = 2;
  isStatic = false;
  waveCost = 3;
  pawnReward = 2;
  const EffectDataPtr movement = MovementEffectData::instance();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  addSingles(moves, movement, offsets::D2, 0);
  // {1, 0} becomes {2, 0}. A single rather than a ray, so the adjacent tile is neither hit nor
  // able to block.
  for (Coord d : offsets::O2) moves.push_back(single(damage, d * 2, 2));
}

PieceGraphic EnemySlingPieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF433}, 0xFFFF4F4F}}};
}

}  // namespace morvane
