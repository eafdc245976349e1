/*
 * Sets up the middle tier of the support line, with the same two diagonals and four effects as the
 * Bishop but strength 2 and a reach of 3. It costs 0 where the Bishop costs 3, and it holds its
 * own successor, so it is both a link and a target in the upgrade chain.
 */
#include "data/pieces/player_pieces/player_bishop2_piece_data.h"

#include <memory>
#include <vector>

#include "data/effects/instant_heal_effect_data.h"
#include "data/effects/thorned_effect_data.h"
#include "data/effects/vulnerable_effect_data.h"
#include "data/effects/weak_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_bishop3_piece_data.h"

namespace morvane {

PlayerBishop2PieceData::PlayerBishop2PieceData() {
  offerOnlyHookedKinds<PlayerBishop2PieceData>();
  name = "Cardinal";
  description = "Supporting piece that boosts allies and weakens enemies";
  maxHp = 3;
  isStatic = false;
  tier = 1;
  cost = 0;
  // The successor is created together with this object and shared as const, so it cannot be
  // altered through this pointer.
  upgrade = std::make_shared<const PlayerBishop3PieceData>();
  const EffectDataPtr vulnerable = VulnerableEffectData::instance();
  const EffectDataPtr weak = WeakEffectData::instance();
  const EffectDataPtr heal = InstantHealEffectData::instance();
  const EffectDataPtr thorned = ThornedEffectData::instance();
  // The same reach serves both loops, so lengthening it extends harm and help alike.
  const std::vector<int> reach{1, 2, 3};
  // Harm runs along one diagonal, help along the other.
  for (Coord d : {Coord{1, -1}, Coord{-1, 1}}) {
    moves.push_back(ray(vulnerable, d, reach, 2));
    moves.push_back(ray(weak, d, reach, 2));
  }
  for (Coord d : {Coord{-1, -1}, Coord{1, 1}}) {
    moves.push_back(ray(heal, d, reach, 2));
    moves.push_back(ray(thorned, d, reach, 2));
  }
}

PieceGraphic PlayerBishop2PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kSolid, 0xF654}}}};
}

}  // namespace morvane
