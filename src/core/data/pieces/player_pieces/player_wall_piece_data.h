/*
 * Declares the wall piece, which has its own data and graphic and acts through an override for
 * placement events.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerWallPieceData final : public PlayerPieceData {
 public:
  PlayerWallPieceData();
  PieceGraphic buildGraphic() const override;
  EventPtr resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& e,
                                         Piece& piece) const override;
};

}  // namespace morvane
