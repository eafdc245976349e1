/*
 * Declares an economy kind that overrides the placement hook as well as the icon, since its effect
 * comes from being placed.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerGrain1PieceData final : public PlayerPieceData {
 public:
  PlayerGrain1PieceData();
  PieceGraphic buildGraphic() const override;
  EventPtr resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& e,
                                         Piece& piece) const override;
};

}  // namespace morvane
