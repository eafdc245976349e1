#pragma once

#include <nlohmann/json.hpp>

#include "models/coord.h"
#include "round_runner.h"

namespace morvane::sim {

// One player command, naming its piece by shop or inventory slot so that the
// same command can be issued on a round and on any copy of it.
struct Command {
  enum class Kind {
    place,
    toInventory,
    moveKing,
    upgradeShop,
    upgradeInventory,
    reroll,
    beginTurn
  };
  Kind kind = Kind::beginTurn;
  bool fromShop = false;  // place, toInventory: the slot is a shop slot, else an inventory slot
  int slot = 0;
  Coord coord{0, 0};  // place, moveKing
  int toSlot = 0;     // toInventory

  static Command place(bool fromShop, int slot, Coord c) {
    return {Kind::place, fromShop, slot, c, 0};
  }
  static Command toInventory(bool fromShop, int slot, int toSlot) {
    return {Kind::toInventory, fromShop, slot, {0, 0}, toSlot};
  }
  static Command moveKing(Coord c) { return {Kind::moveKing, false, 0, c, 0}; }
  static Command simple(Kind kind) { return {kind, false, 0, {0, 0}, 0}; }
};

// Issues commands on a round through the controller's checks, each run to
// completion, and keeps every issued one in the scenario document's command
// form when given a list to keep them in.
class CommandIssuer {
 public:
  explicit CommandIssuer(RoundRunner& round, nlohmann::ordered_json* record = nullptr)
      : round_(round), record_(record) {}

  // The controller's check for the command on the round as it stands.
  bool allowed(const Command& command) const;
  // Runs the command when its check holds; false (and nothing issued) otherwise.
  bool issue(const Command& command);

 private:
  PiecePtr slotPiece(const Command& command) const;

  RoundRunner& round_;
  nlohmann::ordered_json* record_;
};

// The scenario document's form of the command.
nlohmann::ordered_json toScenarioCommand(const Command& command);

}  // namespace morvane::sim
