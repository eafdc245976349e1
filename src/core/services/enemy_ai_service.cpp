#include "services/enemy_ai_service.h"

#include <cstdint>

#include "data/effects/movement_effect_data.h"

namespace morvane {

const EnemyAiService& EnemyAiService::instance() {
  static const EnemyAiService service;
  return service;
}

std::optional<Coord> EnemyAiService::getPreferredMoveCoord(const Board& board,
                                                           const std::vector<Move>& moves) const {
  // The first walk of the nearest ones to the centre, in move order: what a
  // stable sort by distance would put in front, without building the list.
  const Move* best = nullptr;
  std::int64_t bestDistance = 0;
  for (const Move& m : moves) {
    if (m.targetType != MoveTargetType::blank || !isKind<MovementEffectData>(*m.effect.data))
      continue;
    const auto distance = Coord::distance(m.coord, board.center);
    if (!best || distance < bestDistance) {
      best = &m;
      bestDistance = distance;
    }
  }
  if (!best) return std::nullopt;
  return best->coord;
}

}  // namespace morvane
