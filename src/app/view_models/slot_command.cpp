/*
 * Names a shop or inventory piece in a command by its bar and slot, and gives the command back
 * only if the game finds that same piece through it.
 */
#include "view_models/slot_command.h"

#include "game_headers.h"

namespace morvane::app {

std::optional<Command> namingSlotOf(const GameProvider& game, Command command,
                                    const PiecePtr& piece) {
  if (!piece) return std::nullopt;
  switch (piece->place()) {
    case Piece::Place::shop:
      command.from = Command::Bar::shop;
      command.slot = std::static_pointer_cast<ShopPiece>(piece)->slot;
      break;
    case Piece::Place::inventory:
      command.from = Command::Bar::inventory;
      command.slot = std::static_pointer_cast<InventoryPiece>(piece)->slot;
      break;
    default:
      return std::nullopt;
  }
  // The slot number comes from the piece itself, so the game is asked who sits there now.
  if (!samePiece(game.commandPiece(command), piece)) return std::nullopt;
  return command;
}

}  // namespace morvane::app
