/*
 * Declares the boss's catalogue entry, whose two hooks act on its own piece: one halves incoming
 * damage, the other grants Regrowth on placement.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class EnemyBossPieceData final : public EnemyPieceData {
 public:
  EnemyBossPieceData();
  PieceGraphic buildGraphic() const override;
  EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                   Piece& piece) const override;
  EventPtr resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& e,
                                         Piece& piece) const override;
};

}  // namespace morvane
