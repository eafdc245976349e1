/*
 * Turns commands that name pieces by slot into calls on the round's game controller. Issuing
 * checks the command first, runs the matching action to completion through the round, and then
 * appends its JSON form to the record if there is one.
 */
#include "commands.h"

namespace morvane::sim {

// Gives null for a slot number outside the shop or inventory, so a bad command never indexes past
// the slots.
PiecePtr CommandIssuer::slotPiece(const Command& c) const {
  const GameState& s = round_.state();
  if (c.fromShop) {
    if (c.slot < 0 || c.slot >= static_cast<int>(Shop::kSlots)) return nullptr;
    return s.shop.slots[static_cast<std::size_t>(c.slot)];
  }
  if (c.slot < 0 || c.slot >= static_cast<int>(Inventory::kSlots)) return nullptr;
  return s.inventory.slots[static_cast<std::size_t>(c.slot)];
}

bool CommandIssuer::allowed(const Command& c) const {
  GameProvider& game = round_.game();
  switch (c.kind) {
    case Command::Kind::place:
      return game.canPlacePiece(c.coord, slotPiece(c));
    case Command::Kind::toInventory: {
      auto piece = slotPiece(c);
      // A missing piece is refused here, before the controller is asked.
      return piece && game.canAddPieceToInventory(c.toSlot, piece);
    }
    case Command::Kind::moveKing:
      return game.canMoveKing(c.coord);
    case Command::Kind::upgradeShop:
      return game.canUpgradeShop();
    case Command::Kind::upgradeInventory:
      return game.canUpgradeInventory();
    case Command::Kind::reroll:
      return game.canRerollShop();
    case Command::Kind::beginTurn:
      return game.canBeginTurn();
  }
  return false;
}

bool CommandIssuer::issue(const Command& c) {
  // Checking first means a refused command neither touches the round nor enters the record.
  if (!allowed(c)) return false;
  GameProvider& game = round_.game();
  switch (c.kind) {
    case Command::Kind::place:
      round_.run(game.placePiece(c.coord, slotPiece(c)));
      break;
    case Command::Kind::toInventory:
      round_.run(game.addPieceToInventory(c.toSlot, slotPiece(c)));
      break;
    case Command::Kind::moveKing:
      round_.run(game.moveKing(c.coord));
      break;
    case Command::Kind::upgradeShop:
      round_.run(game.upgradeShop());
      break;
    case Command::Kind::upgradeInventory:
      round_.run(game.upgradeInventory());
      break;
    case Command::Kind::reroll:
      round_.run(game.rerollShop());
      break;
    case Command::Kind::beginTurn:
      round_.run(game.beginTurn());
      break;
  }
  // Recorded only after the run returns, so a command whose run throws leaves no entry.
  if (record_) record_->push_back(toScenarioCommand(c));
  return true;
}

// Each form is an object with a single key, the command's name. Placing from shop slot 2 onto x 3,
// y 4 gives {"placePiece": {"from": "shop", "slot": 2, "coord": [3, 4]}}; commands without
// arguments carry an empty object.
nlohmann::ordered_json toScenarioCommand(const Command& c) {
  using J = nlohmann::ordered_json;
  auto coord = [](Coord p) { return J::array({p.x, p.y}); };
  const char* from = c.fromShop ? "shop" : "inventory";
  switch (c.kind) {
    case Command::Kind::place:
      return {{"placePiece", {{"from", from}, {"slot", c.slot}, {"coord", coord(c.coord)}}}};
    case Command::Kind::toInventory:
      return {{"addPieceToInventory", {{"from", from}, {"slot", c.slot}, {"toSlot", c.toSlot}}}};
    case Command::Kind::moveKing:
      return {{"moveKing", coord(c.coord)}};
    case Command::Kind::upgradeShop:
      return {{"upgradeShop", J::object()}};
    case Command::Kind::upgradeInventory:
      return {{"upgradeInventory", J::object()}};
    case Command::Kind::reroll:
      return {{"rerollShop", J::object()}};
    case Command::Kind::beginTurn:
      return {{"beginTurn", J::object()}};
  }
  return {};
}

}  // namespace morvane::sim
