/*
 * Declares the first scout rank, which supplies data and a graphic and reacts to damage events
 * through an override.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerScout1PieceData final : public PlayerPieceData {
 public:
  PlayerScout1PieceData();
  PieceGraphic buildGraphic() const override;
  EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                   Piece& piece) const override;
};

}  // namespace morvane
