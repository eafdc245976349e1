#pragma once

#include <optional>

#pragma push_macro("slots")
#undef slots
#include "models/command.h"
#include "models/piece.h"
#pragma pop_macro("slots")

namespace morvane {
class GameProvider;
}

namespace morvane::app {

// `command` naming `piece` by its slot, while the piece still sits there; none
// for a board piece, no piece, or one that has left its slot. What the views
// issue and what they forecast name a shop or inventory piece this one way.
std::optional<Command> namingSlotOf(const GameProvider& game, Command command,
                                    const PiecePtr& piece);

}  // namespace morvane::app
