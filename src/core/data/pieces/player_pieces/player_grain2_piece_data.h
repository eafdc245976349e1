/*
 * Declares the middle economy tier; the hook is const, so the payout cannot be tracked in this
 * data object's ordinary fields.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerGrain2PieceData final : public PlayerPieceData {
 public:
  PlayerGrain2PieceData();
  PieceGraphic buildGraphic() const override;
  EventPtr resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& e,
                                         Piece& piece) const override;
};

}  // namespace morvane
