/*
 * Declares the last scout rank, with its own data and graphic and an override that reacts to
 * damage events.
 */
#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerScout3PieceData final : public PlayerPieceData {
 public:
  PlayerScout3PieceData();
  PieceGraphic buildGraphic() const override;
  EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                   Piece& piece) const override;
};

}  // namespace morvane
