/*
 * Sets up the last tier of the support line, raising the four diagonal effects to strength 3 and
 * the reach to 4. Hit points stay at 3 as in both earlier tiers, so the line grows through its
 * moves rather than its toughness.
 */
#include "data/pieces/player_pieces/player_bishop3_piece_data.h"

#include <vector>

#include "data/effects/instant_heal_effect_data.h"
#include "data/effects/thorned_effect_data.h"
#include "data/effects/vulnerable_effect_data.h"
#include "data/effects/weak_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

// No upgrade is assigned here, which ends the chain of nested constructions begun by the Bishop.
PlayerBishop3PieceData::PlayerBishop3PieceData() {
  offerOnlyHookedKinds<PlayerBishop3PieceData>();
  name = "Patriarch";
  description = "Supporting piece that boosts allies and weakens enemies";
  quote =
      "There is nothing in this kingdom that garners more respect than gaining support from the "
      "church";
  maxHp = 3;
  isStatic = false;
  tier = 2;
  cost = 0;
  const EffectDataPtr vulnerable = VulnerableEffectData::instance();
  const EffectDataPtr weak = WeakEffectData::instance();
  const EffectDataPtr heal = InstantHealEffectData::instance();
  const EffectDataPtr thorned = ThornedEffectData::instance();
  // Reach grows by one step per tier, from {1, 2} through {1, 2, 3} to this list, while strength
  // goes 1, 2, 3.
  const std::vector<int> reach{1, 2, 3, 4};
  // Harm runs along one diagonal, help along the other.
  for (Coord d : {Coord{1, -1}, Coord{-1, 1}}) {
    moves.push_back(ray(vulnerable, d, reach, 3));
    moves.push_back(ray(weak, d, reach, 3));
  }
  for (Coord d : {Coord{-1, -1}, Coord{1, 1}}) {
    moves.push_back(ray(heal, d, reach, 3));
    moves.push_back(ray(thorned, d, reach, 3));
  }
}

PieceGraphic PlayerBishop3PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF2CE}}}};
}

}  // namespace morvane
