#include "data/pieces/enemy_pieces/enemy_boss_piece_data.h"

namespace morvane {

EnemyBossPieceData::EnemyBossPieceData() {
  name = "False King";
  description = "Slay him, take your rightful place on the throne";
  maxHp = 10;
  waveCost = 0;
  pawnReward = 2;
}

PieceGraphic EnemyBossPieceData::buildGraphic() const {
  GlyphLayer body{IconGlyph{fonts::kSolid, 0xF521}, 0xFFFF4F4F};
  GlyphLayer mark{IconGlyph{fonts::kSolid, 0xF54C}, 0xFF2A2A2A};
  mark.size = 10;
  mark.topInset = 6;
  mark.shadowColor = 0xFFFFFFFF;
  mark.shadowOffset = Coord{1, 0};
  return {{body, mark}};
}

}  // namespace morvane
