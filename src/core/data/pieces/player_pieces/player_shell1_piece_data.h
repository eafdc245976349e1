#pragma once

#include "models/piece_data.h"

namespace morvane {

class PlayerShell1PieceData final : public PlayerPieceData {
 public:
  PlayerShell1PieceData();
  PieceGraphic buildGraphic() const override;
};

}  // namespace morvane
