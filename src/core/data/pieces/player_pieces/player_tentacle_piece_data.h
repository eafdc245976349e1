/*
 * Declares a piece with two event hooks, one for being placed and one for being killed; both are
 * const and leave changes to posted events.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerTentaclePieceData final : public PlayerPieceData {
 public:
  PlayerTentaclePieceData();
  PieceGraphic buildGraphic() const override;
  EventPtr resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& e,
                                         Piece& piece) const override;
  EventPtr resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& e,
                                 Piece& piece) const override;
};

}  // namespace morvane
