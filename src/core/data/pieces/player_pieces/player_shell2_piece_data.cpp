/*
 * Sets up the middle summoning rank, using the same shared kill rule as its neighbours. What sets
 * it apart is in the constructor: more health, stronger attacks and a second offset pattern.
 */
#include "data/pieces/player_pieces/player_shell2_piece_data.h"

#include "data/pieces/piece_rules.h"
#include "models/piece.h"

#include <memory>

#include "data/effects/instant_damage_effect_data.h"
#include "data/pieces/move_patterns.h"
#include "data/pieces/player_pieces/player_shell3_piece_data.h"
#include "data/pieces/player_pieces/player_tentacle_piece_data.h"

namespace morvane {

PlayerShell2PieceData::PlayerShell2PieceData() {
  offerOnlyHookedKinds<PlayerShell2PieceData>();
  name = "Snail";
  description = "Ranged occult summoner";
  // The tentacle is built afresh for this text and links to no upgrade, so it adds no further
  // chain of pieces.
  traits = {text("Places a"), PieceSpanData{std::make_shared<const PlayerTentaclePieceData>()},
            text("in the place of killed enemies")};
  maxHp = 2;
  isStatic = false;
  tier = 1;
  cost = 0;
  upgrade = std::make_shared<const PlayerShell3PieceData>();
  const EffectDataPtr damage = InstantDamageEffectData::instance();
  addSingles(moves, damage, offsets::S4, 3);
  // Shell covers S4 alone with amount 2; this rank appends S12 to the same moves list and uses 3
  // for both patterns.
  addSingles(moves, damage, offsets::S12, 3);
}

PieceGraphic PlayerShell2PieceData::buildGraphic() const {
  return {{GlyphLayer{IconGlyph{fonts::kRpg, 0xEAA4}}}};
}

EventPtr PlayerShell2PieceData::resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& e,
                                                      Piece& piece) const {
  return piece_rules::summonOnKill(e, piece);
}

}  // namespace morvane
