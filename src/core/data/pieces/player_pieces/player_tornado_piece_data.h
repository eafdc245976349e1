/*
 * Declares the tornado spell, which has its own data and graphic and acts through an override for
 * placement events.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerTornadoPieceData final : public PlayerPieceData {
 public:
  PlayerTornadoPieceData();
  PieceGraphic buildGraphic() const override;
  EventPtr resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& e,
                                         Piece& piece) const override;
};

}  // namespace morvane
