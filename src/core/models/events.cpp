#include "models/events.h"

#include "models/piece.h"

namespace morvane {

namespace {
void appendPieceName(std::string& out, const PiecePtr& p) {
  out += p ? std::string_view(p->data->name) : std::string_view("null");
}
void appendWithPieceName(std::string& out, const Event& e, const PiecePtr& p) {
  out += e.className();
  out += '(';
  appendPieceName(out, p);
  out += ')';
}
}  // namespace

BoardPlacePieceEvent::BoardPlacePieceEvent(PiecePtr piece, Coord coord)
    : piece(std::move(piece)), boardPiece(std::make_shared<BoardPiece>(this->piece->data, coord)) {}

InventoryPlacePieceEvent::InventoryPlacePieceEvent(PiecePtr piece, int slot)
    : piece(std::move(piece)),
      slot(slot),
      inventoryPiece(std::make_shared<InventoryPiece>(this->piece->data, slot)) {}

void BoardRemovePieceEvent::appendText(std::string& out) const {
  appendWithPieceName(out, *this, piece);
}
void ExecutePieceTurnEvent::appendText(std::string& out) const {
  appendWithPieceName(out, *this, piece);
}
void RecallPieceEvent::appendText(std::string& out) const {
  appendWithPieceName(out, *this, piece);
}

void KillPieceEvent::appendText(std::string& out) const {
  out += "KillPieceEvent(";
  appendPieceName(out, killer);
  out += " > ";
  appendPieceName(out, piece);
  out += ')';
}

}  // namespace morvane
