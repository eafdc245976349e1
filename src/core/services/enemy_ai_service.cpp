#include "services/enemy_ai_service.h"

#include <algorithm>

#include "data/effects/movement_effect_data.h"

namespace morvane {

const EnemyAiService& EnemyAiService::instance() {
  static const EnemyAiService service;
  return service;
}

std::optional<Coord> EnemyAiService::getPreferredMoveCoord(const Board& board,
                                                           const std::vector<Move>& moves) const {
  std::vector<const Move*> walks;
  for (const Move& m : moves) {
    if (m.targetType == MoveTargetType::blank &&
        isKind<MovementEffectData>(*m.effect.data)) {
      walks.push_back(&m);
    }
  }
  if (walks.empty()) return std::nullopt;
  std::stable_sort(walks.begin(), walks.end(), [&](const Move* a, const Move* b) {
    return Coord::distance(a->coord, board.center) < Coord::distance(b->coord, board.center);
  });
  return walks.front()->coord;
}

}  // namespace morvane
