#include "data/pieces/player_pieces/player_tentacle_piece_data.h"

#include "data/effects/curse_effect_data.h"
#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/poison_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

PlayerTentaclePieceData::PlayerTentaclePieceData() {
  name = "Tentacle";
  description = "Self-sacrificial piece with on-death effects";
  traits = {text("Gains"),
            EffectSpanData{CurseEffectData::instance(), 1},
            text("when placed on the board"),
            lineBreak(),
            text("Applies"),
            EffectSpanData{PoisonEffectData::instance(), 2},
            text("to adjacent enemy pieces on death")};
  maxHp = 1;
  isStatic = false;
  tier = 0;
  cost = 0;
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  addSingles(moves, damage, offsets::D2, 1);
}

PieceGraphic PlayerTentaclePieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kRpg, 0xEAC8}, 0xFF2A2A2A}}};
}

}  // namespace morvane
