/*
 * Turns piece behaviours into follow-up events: after its guard checks, a rule queues post events
 * on the incoming event and hands that same event back. A failed check returns the event with
 * nothing added, so a hook can forward events that concern other pieces. The hit, turn and kill
 * rules also require piece.active, while the placement rules do not.
 */
#include "data/pieces/piece_rules.h"

#include <array>

#include "data/effects/income_effect_data.h"
#include "data/effects/instant_heal_effect_data.h"
#include "data/effects/regrowth_effect_data.h"
#include "data/effects/vault_effect_data.h"
#include "data/pieces/player_pieces/player_obstacle_piece_data.h"
#include "data/pieces/player_pieces/player_tentacle_piece_data.h"

namespace morvane::piece_rules {

namespace {
// Orthogonal neighbours without the centre: for a target at (3, 3) the splinters go to (3, 2), (3,
// 4), (2, 3) and (4, 3), and not to the target again.
constexpr std::array<Coord, 4> kCross{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
}

EventPtr splinterOnHit(const std::shared_ptr<DamagePieceEvent>& e, Piece& piece, int damage) {
  if (!piece.active || !samePiece(e->source.get(), &piece)) return e;
  // A target that is not a board piece has no tile to spread from, so the hit then passes without
  // splinters.
  auto target = asBoardPiece(e->target);
  if (!target) return e;
  for (const Coord& d : kCross) {
    e->addPostEvent(makeEvent<DamagePieceAtCoordEvent>(target->coord + d, damage, false, true));
  }
  return e;
}

EventPtr regrowthOnHit(const std::shared_ptr<DamagePieceEvent>& e, Piece& piece, int strength) {
  if (!piece.active || !samePiece(e->target.get(), &piece)) return e;
  auto self = piece.self();
  e->addPostEvent(makeEvent<AddEffectEvent>(RegrowthEffectData::instance(), self, self, strength));
  return e;
}

EventPtr healOnTurnStart(const std::shared_ptr<BeginTurnEvent>& e, Piece& piece, int amount) {
  // The turn event is not matched against a piece, so being active is the only condition.
  if (!piece.active) return e;
  auto self = piece.self();
  e->addPostEvent(makeEvent<AddEffectEvent>(InstantHealEffectData::instance(), self, self, amount));
  return e;
}

EventPtr economyOnPlacement(const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece,
                            int income, int vault) {
  if (!samePiece(e->piece.get(), &piece)) return e;
  auto self = piece.self();
  e->addPostEvents({makeEvent<AddEffectEvent>(IncomeEffectData::instance(), self, self, income),
                    makeEvent<AddEffectEvent>(VaultEffectData::instance(), self, self, vault)});
  return e;
}

EventPtr castOnPlacement(const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece) {
  if (!samePiece(e->piece.get(), &piece)) return e;
  const auto& spell = e->piece;
  for (const MoveEffect& m : piece.data->flatMoves()) {
    e->addPostEvent(makeEvent<AddEffectAtCoordEvent>(m.data, spell, spell->coord + m.offset,
                                                     m.strength, true, false));
  }
  // Removal is queued after the whole pattern, because the effects above name the spell as their
  // source and start from its tile.
  e->addPostEvent(makeEvent<BoardRemovePieceEvent>(spell));
  return e;
}

EventPtr buildOnPlacement(const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece,
                          Coord side) {
  if (!samePiece(e->piece.get(), &piece)) return e;
  const auto& builder = e->piece;
  auto obstacleAt = [](Coord c) {
    return makeEvent<BoardAddPieceEvent>(
        std::make_shared<BoardPiece>(std::make_shared<PlayerObstaclePieceData>(), c));
  };
  // With the builder at (3, 4) and side (1, 0), obstacles go to (2, 4) and (4, 4), then the
  // builder leaves, then (3, 4) is filled. Queuing the centre earlier would place it on an
  // occupied tile.
  e->addPostEvents({obstacleAt(builder->coord - side), obstacleAt(builder->coord + side),
                    makeEvent<BoardRemovePieceEvent>(builder), obstacleAt(builder->coord)});
  return e;
}

EventPtr summonOnKill(const std::shared_ptr<KillPieceEvent>& e, Piece& piece) {
  if (!piece.active || !samePiece(e->killer.get(), &piece)) return e;
  auto victim = asBoardPiece(e->piece);
  if (!victim) return e;
  // The new piece takes its tile from the victim here, when the event is built, not when it is
  // later resolved.
  e->addPostEvent(makeEvent<BoardAddPieceEvent>(
      std::make_shared<BoardPiece>(std::make_shared<PlayerTentaclePieceData>(), victim->coord)));
  return e;
}

}  // namespace morvane::piece_rules
