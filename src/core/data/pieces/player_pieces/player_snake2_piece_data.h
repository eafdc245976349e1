/*
 * Declares the middle snake rank, which has its own data and graphic and reacts when a turn
 * begins.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerSnake2PieceData final : public PlayerPieceData {
 public:
  PlayerSnake2PieceData();
  PieceGraphic buildGraphic() const override;
  EventPtr resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& e,
                                 Piece& piece) const override;
};

}  // namespace morvane
