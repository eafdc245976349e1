/*
 * Sets up the entry tier of a support line that harms along one diagonal and helps along the
 * other, all at strength 1 with reach 1 and 2. The class adds no event hook of its own, so what it
 * contributes is the move list.
 */
#include "data/pieces/player_pieces/player_bishop1_piece_data.h"

#include <memory>
#include <vector>

#include "data/effects/instant_heal_effect_data.h"
#include "data/effects/thorned_effect_data.h"
#include "data/effects/vulnerable_effect_data.h"
#include "data/effects/weak_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_bishop2_piece_data.h"

namespace morvane {

PlayerBishop1PieceData::PlayerBishop1PieceData() {
  offerOnlyHookedKinds<PlayerBishop1PieceData>();
  name = "Bishop";
  description = "Supporting piece that boosts allies and weakens enemies";
  maxHp = 3;
  isStatic = false;
  tier = 0;
  cost = 3;
  // Building this object also builds the Cardinal, whose constructor builds the Patriarch, so an
  // upgrade must not point back to an earlier tier or construction would recurse without end.
  upgrade = std::make_shared<const PlayerBishop2PieceData>();
  const EffectDataPtr vulnerable = VulnerableEffectData::instance();
  const EffectDataPtr weak = WeakEffectData::instance();
  const EffectDataPtr heal = InstantHealEffectData::instance();
  const EffectDataPtr thorned = ThornedEffectData::instance();
  const std::vector<int> reach{1, 2};
  // Harm runs along one diagonal, help along the other.
  for (Coord d : {Coord{1, -1}, Coord{-1, 1}}) {
    // Two directions with two effects give four entries here, and the second loop brings the total
    // to eight.
    moves.push_back(ray(vulnerable, d, reach, 1));
    moves.push_back(ray(weak, d, reach, 1));
  }
  for (Coord d : {Coord{-1, -1}, Coord{1, 1}}) {
    moves.push_back(ray(heal, d, reach, 1));
    moves.push_back(ray(thorned, d, reach, 1));
  }
}

PieceGraphic PlayerBishop1PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF43A}}}};
}

}  // namespace morvane
