/*
 * Builds the new pieces that the two placing events carry, and writes the log text of the events
 * that name a piece. These bodies read a piece's data, so they need the full piece types.
 */
#include "models/events.h"

#include "models/piece.h"

namespace morvane {

namespace {
void writePieceName(EventTextWriter& out, const PiecePtr& p) {
  // A null piece is written as a word, so an event without one can still be logged.
  out.write(p ? std::string_view(p->data->name) : std::string_view("null"));
}
void writeWithPieceName(EventTextWriter& out, const Event& e, const PiecePtr& p) {
  out.writeClassName(e.kind());
  out.write("(");
  writePieceName(out, p);
  out.write(")");
}
}  // namespace

// The parameter has been moved from by the time boardPiece is made, so this->piece is read
// instead; it must not be null.
BoardPlacePieceEvent::BoardPlacePieceEvent(PiecePtr piece, Coord coord)
    : piece(std::move(piece)), boardPiece(std::make_shared<BoardPiece>(this->piece->data, coord)) {}

InventoryPlacePieceEvent::InventoryPlacePieceEvent(PiecePtr piece, int slot)
    : piece(std::move(piece)),
      slot(slot),
      inventoryPiece(std::make_shared<InventoryPiece>(this->piece->data, slot)) {}

void BoardRemovePieceEvent::writeText(EventTextWriter& out) const {
  writeWithPieceName(out, *this, piece);
}
void ExecutePieceTurnEvent::writeText(EventTextWriter& out) const {
  writeWithPieceName(out, *this, piece);
}
void RecallPieceEvent::writeText(EventTextWriter& out) const {
  writeWithPieceName(out, *this, piece);
}

void KillPieceEvent::writeText(EventTextWriter& out) const {
  out.writeClassName(kind());
  out.write("(");
  writePieceName(out, killer);
  out.write(" > ");
  writePieceName(out, piece);
  out.write(")");
}

}  // namespace morvane
