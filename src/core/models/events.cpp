#include "models/events.h"

#include "models/piece.h"

namespace morvane {

namespace {
std::string withPieceName(const Event& e, const PiecePtr& p) {
  return std::string(e.className()) + "(" + (p ? p->data->name : "null") + ")";
}
}  // namespace

BoardPlacePieceEvent::BoardPlacePieceEvent(PiecePtr piece, Coord coord)
    : piece(std::move(piece)), boardPiece(std::make_shared<BoardPiece>(this->piece->data, coord)) {}

InventoryPlacePieceEvent::InventoryPlacePieceEvent(PiecePtr piece, int slot)
    : piece(std::move(piece)),
      slot(slot),
      inventoryPiece(std::make_shared<InventoryPiece>(this->piece->data, slot)) {}

std::string BoardRemovePieceEvent::toString() const { return withPieceName(*this, piece); }
std::string ExecutePieceTurnEvent::toString() const { return withPieceName(*this, piece); }
std::string RecallPieceEvent::toString() const { return withPieceName(*this, piece); }

std::string KillPieceEvent::toString() const {
  return "KillPieceEvent(" + (killer ? killer->data->name : std::string("null")) + " > " +
         (piece ? piece->data->name : std::string("null")) + ")";
}

}  // namespace morvane
