/*
 * Defines a piece that walks further sideways than vertically and attacks two rows away.
 */
#include "data/pieces/enemy_pieces/enemy_crab_piece_data.h"

#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/movement_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

EnemyCrabPieceData::EnemyCrabPieceData() {
  offerOnlyHookedKinds<EnemyCrabPieceData>();
  name = "Crab";
  description = "Vertical damage, horizontal mobility";
  maxHp = 2;
  isStatic = false;
  waveCost = 3;
  pawnReward = 2;
  const EffectDataPtr movement = MovementEffectData::instance();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  moves.push_back(single(movement, {0, -1}, 0));
  moves.push_back(single(movement, {0, 1}, 0));
  // Sideways rays reach two tiles, but an occupied first tile cuts off the second.
  moves.push_back(ray(movement, {-1, 0}, {1, 2}, 0));
  moves.push_back(ray(movement, {1, 0}, {1, 2}, 0));
  // Covers three columns in each row at distance 2. These are single steps, so a piece in the row
  // between does not block them.
  for (Coord at :
       {Coord{0, -2}, Coord{-1, -2}, Coord{1, -2}, Coord{0, 2}, Coord{-1, 2}, Coord{1, 2}}) {
    moves.push_back(single(damage, at, 1));
  }
}

PieceGraphic EnemyCrabPieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF337}, 0xFFFF4F4F}}};
}

}  // namespace morvane
