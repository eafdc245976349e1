/*
 * Declares the first rook rank, which adds a reaction to damage events on top of its data and
 * graphic.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerRook1PieceData final : public PlayerPieceData {
 public:
  PlayerRook1PieceData();
  PieceGraphic buildGraphic() const override;
  EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                   Piece& piece) const override;
};

}  // namespace morvane
