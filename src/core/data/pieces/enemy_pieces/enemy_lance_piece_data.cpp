/*
 * Defines a piece that both walks and attacks along the four straight lines, up to two tiles away.
 */
#include "data/pieces/enemy_pieces/enemy_lance_piece_data.h"

#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/movement_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

EnemyLancePieceData::EnemyLancePieceData() {
  offerOnlyHookedKinds<EnemyLancePieceData>();
  name = "Lance";
  description = "Straight forward attacker with high mobility";
  maxHp = 3;
  isStatic = false;
  waveCost = 3;
  pawnReward = 2;
  const EffectDataPtr movement = MovementEffectData::instance();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  for (Coord d : offsets::O2) {
    // For {0, -1} both rays step on {0, -1} and then {0, -2}; a piece on the nearer tile shields
    // the one behind it.
    moves.push_back(ray(movement, d, {1, 2}, 0));
    moves.push_back(ray(damage, d, {1, 2}, 1));
  }
}

PieceGraphic EnemyLancePieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF5A1}, 0xFFFF4F4F}}};
}

}  // namespace morvane
