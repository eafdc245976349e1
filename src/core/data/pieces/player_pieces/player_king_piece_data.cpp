#include "data/pieces/player_pieces/player_king_piece_data.h"

#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/movement_effect_data.h"
#include "data/effects/spawn_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

PlayerKingPieceData::PlayerKingPieceData() {
  offerOnlyHookedKinds<PlayerKingPieceData>();
  name = "King";
  description = "The army leader";
  quote = "Under his rule, we will once again be truly free";
  traits = {text("If this piece is removed from the board, the player instantly loses")};
  maxHp = 1;
  isStatic = false;
  tier = 3;
  cost = 0;
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  const EffectDataPtr movement = MovementEffectData::instance();
  const EffectDataPtr spawn = SpawnEffectData::instance();
  // Three chains per neighbour: an attack when an enemy stands there, otherwise a
  // tile the king may step to and one the player may place on.
  auto around = [&](Coord d) {
    moves.push_back(single(damage, d, 1));
    moves.push_back(single(movement, d, 0));
    moves.push_back(single(spawn, d, 0));
  };
  for (Coord d : offsets::O2) around(d);
  for (Coord d : offsets::D1) around(d);
}

PieceGraphic PlayerKingPieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF43F}}}};
}

}  // namespace morvane
