/*
 * Sets up the first of three ranks that summon on a kill. The constructor fills in the attack, the
 * trait text and the next rank, and the kill hook forwards its event and piece to a shared rule.
 */
#include "data/pieces/player_pieces/player_shell1_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include <memory>

#include "data/effects/instant_damage_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_shell2_piece_data.h"
#include "data/pieces/player_pieces/player_tentacle_piece_data.h"

namespace morvane {

PlayerShell1PieceData::PlayerShell1PieceData() {
  offerOnlyHookedKinds<PlayerShell1PieceData>();
  name = "Shell";
  description = "Ranged occult summoner";
  // This tentacle object is created for the description and is separate from whatever gets
  // summoned.
  traits = {text("Places a"), PieceSpanData{std::make_shared<const PlayerTentaclePieceData>()},
            text("in the place of killed enemies")};
  maxHp = 1;
  isStatic = false;
  tier = 0;
  cost = 3;
  upgrade = std::make_shared<const PlayerShell2PieceData>();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  addSingles(moves, damage, offsets::S4, 2);
}

PieceGraphic PlayerShell1PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kRpg, 0xEAB4}}}};
}

EventPtr PlayerShell1PieceData::resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& e,
                                                      Piece& piece) const {
  // No piece kind is passed, so the rule itself settles what to summon; a new kind in the trait
  // needs a matching change there.
  return piece_rules::summonOnKill(e, piece);
}

}  // namespace morvane
