/*
 * Defines a piece that curses itself on arrival and poisons its surroundings on death. Both hooks
 * attach follow-up events to the incoming event and return that same event.
 */
#include "data/pieces/player_pieces/player_tentacle_piece_data.h"

#include <array>
#include "data/effects/curse_effect_data.h"
#include "data/effects/poison_effect_data.h"
#include "models/piece.h"

#include "data/effects/curse_effect_data.h"
#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/poison_effect_data.h"
#include "data/pieces/move_patterns.h"

namespace morvane {

PlayerTentaclePieceData::PlayerTentaclePieceData() {
  offerOnlyHookedKinds<PlayerTentaclePieceData>();
  name = "Tentacle";
  description = "Self-sacrificial piece with on-death effects";
  // The amounts 1 and 2 repeat literals in the two hooks, so change them together.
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
  return {{GlyphLayer{IconGlyph{fonts::kRpg, 0xEAC8}}}};
}

EventPtr PlayerTentaclePieceData::resolveInstantBoardPieceEvent(
    const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece) const {
  // Events about other pieces are passed through; the curse is added when this piece is active and
  // is the one placed.
  if (!piece.active || !samePiece(e->piece.get(), &piece)) return e;
  auto self = piece.self();
  e->addPostEvent(makeEvent<AddEffectEvent>(CurseEffectData::instance(), self, self, 1));
  return e;
}

EventPtr PlayerTentaclePieceData::resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& e,
                                                        Piece& piece) const {
  if (!piece.active || !samePiece(e->piece.get(), &piece)) return e;
  auto self = asBoardPiece(e->piece);
  // Without a board piece there is no coordinate to spread from, so the kill passes on unchanged.
  if (!self) return e;
  static constexpr std::array<Coord, 8> kAround{
      {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};
  // With the piece at (2, 3), the targets run from (2, 2) to (1, 4), eight cells without (2, 3)
  // itself. No bounds are tested here, so a piece at the border posts events for cells beyond it
  // too.
  for (const Coord& d : kAround) {
    e->addPostEvent(makeEvent<AddEffectAtCoordEvent>(PoisonEffectData::instance(), self,
                                                     self->coord + d, 2, false, true));
  }
  return e;
}

}  // namespace morvane
