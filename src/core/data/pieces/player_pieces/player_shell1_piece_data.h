/*
 * Declares the first shell rank, which adds a reaction to kill events to its data and graphic.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerShell1PieceData final : public PlayerPieceData {
 public:
  PlayerShell1PieceData();
  PieceGraphic buildGraphic() const override;
  EventPtr resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& e,
                                 Piece& piece) const override;
};

}  // namespace morvane
