/*
 * Sets up the last summoning rank. The constructor widens the attack once more and names no
 * further upgrade, while kills go through the same shared rule as in the lower ranks.
 */
#include "data/pieces/player_pieces/player_shell3_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include <memory>

#include "data/effects/instant_damage_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_tentacle_piece_data.h"

namespace morvane {

PlayerShell3PieceData::PlayerShell3PieceData() {
  offerOnlyHookedKinds<PlayerShell3PieceData>();
  name = "Octopus";
  description = "Ranged occult summoner";
  traits = {text("Places a"), PieceSpanData{std::make_shared<const PlayerTentaclePieceData>()},
            text("in the place of killed enemies")};
  maxHp = 3;
  isStatic = false;
  tier = 2;
  cost = 0;
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  addSingles(moves, damage, offsets::S4, 4);
  addSingles(moves, damage, offsets::S12, 4);
  // Each rank keeps the patterns of the one before and adds one: S4, then S12, then S12b. The
  // amount rises 2, 3, 4 and applies equally to every pattern of the rank, so a new pattern here
  // should carry 4 as well.
  addSingles(moves, damage, offsets::S12b, 4);
}

PieceGraphic PlayerShell3PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kRpg, 0xEA50}}}};
}

EventPtr PlayerShell3PieceData::resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& e,
                                                      Piece& piece) const {
  return piece_rules::summonOnKill(e, piece);
}

}  // namespace morvane
