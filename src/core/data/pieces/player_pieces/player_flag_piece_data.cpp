/*
 * Sets up a static piece whose single effect is spawn, laid over the F12 offsets, with no upgrade
 * and no event hook.
 */
#include "data/pieces/player_pieces/player_flag_piece_data.h"

#include "data/effects/spawn_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

PlayerFlagPieceData::PlayerFlagPieceData() {
  offerOnlyHookedKinds<PlayerFlagPieceData>();
  name = "Flag";
  description = "Extends the piece placement range";
  quote = "The flag is a symbol of the army, and a symbol of the people";
  maxHp = 1;
  isStatic = true;
  tier = 3;
  cost = 3;
  const EffectDataPtr spawn = SpawnEffectData::instance();
  // Strength is 0, as it is for the spawn entries of the King.
  addSingles(moves, spawn, offsets::F12, 0);
}

PieceGraphic PlayerFlagPieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF024}}}};
}

}  // namespace morvane
