/*
 * Declares a spell kind that overrides the placement hook, because it acts once on arrival and is
 * then taken off the board.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerLassoPieceData final : public PlayerPieceData {
 public:
  PlayerLassoPieceData();
  PieceGraphic buildGraphic() const override;
  EventPtr resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& e,
                                         Piece& piece) const override;
};

}  // namespace morvane
