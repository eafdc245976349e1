/*
 * Declares the middle rook rank, which pairs its data and graphic with its own reaction to damage
 * events.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerRook2PieceData final : public PlayerPieceData {
 public:
  PlayerRook2PieceData();
  PieceGraphic buildGraphic() const override;
  EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                   Piece& piece) const override;
};

}  // namespace morvane
