/*
 * Compares commands and converts them to and from their one-member JSON form, whose key is the
 * command's name. The kNames table serves both directions, so writing and reading agree on the
 * names. While reading, the path grows with each member, so an error names the exact place. A new
 * kind with arguments needs a row in the table and a case in each of the three switches.
 */
#include "models/command.h"

#include <array>

#include "models/document_read.h"
#include "models/shop.h"

namespace morvane {

namespace {

using namespace document_read;

struct Name {
  Command::Kind kind;
  const char* text;
};
// The size is fixed: a kind without a row here would be written under an empty name and could not
// be read back.
constexpr std::array<Name, 7> kNames{{
    {Command::Kind::placePiece, "placePiece"},
    {Command::Kind::addPieceToInventory, "addPieceToInventory"},
    {Command::Kind::moveKing, "moveKing"},
    {Command::Kind::upgradeShop, "upgradeShop"},
    {Command::Kind::upgradeInventory, "upgradeInventory"},
    {Command::Kind::rerollShop, "rerollShop"},
    {Command::Kind::beginTurn, "beginTurn"},
}};

const char* nameOf(Command::Kind kind) {
  for (const Name& n : kNames) {
    if (n.kind == kind) return n.text;
  }
  return "";
}

// Passes 0 and slots - 1 as the limits, so with 5 slots the indices run from 0 to 4.
int slotIndex(const Json& j, const std::string& path, std::size_t slots) {
  return static_cast<int>(asInt(j, path, 0, static_cast<std::int64_t>(slots) - 1));
}

// The `from` and `slot` members.
void readSlot(const Json& j, const std::string& path, Command& c) {
  const std::string from = asString(member(j, "from", path), path + ".from");
  // Must come before the conditional below, which would take any other word for the inventory.
  if (from != "shop" && from != "inventory")
    throw DocumentReadError(path + ".from: expected \"shop\" or \"inventory\"");
  c.from = from == "shop" ? Command::Bar::shop : Command::Bar::inventory;
  // The bar is settled first because it decides how many slots the index may range over.
  c.slot = slotIndex(member(j, "slot", path), path + ".slot",
                     c.from == Command::Bar::shop ? Shop::kSlots : Inventory::kSlots);
}

}  // namespace

bool Command::operator==(const Command& o) const {
  if (kind != o.kind) return false;
  switch (kind) {
    case Kind::placePiece:
      return from == o.from && slot == o.slot && coord == o.coord;
    case Kind::addPieceToInventory:
      return from == o.from && slot == o.slot && toSlot == o.toSlot;
    case Kind::moveKing:
      return coord == o.coord;
    // For the remaining kinds the kind alone decides; a kind with arguments that landed here would
    // compare equal whatever its arguments.
    default:
      return true;
  }
}

nlohmann::ordered_json Command::toJson() const {
  using J = nlohmann::ordered_json;
  const auto pair = [](Coord c) { return J::array({c.x, c.y}); };
  const char* bar = from == Bar::shop ? "shop" : "inventory";
  // Starts as an empty object, so a command without arguments is written as, for example,
  // {"beginTurn": {}}.
  J arg = J::object();
  switch (kind) {
    case Kind::placePiece:
      arg = {{"from", bar}, {"slot", slot}, {"coord", pair(coord)}};
      break;
    case Kind::addPieceToInventory:
      arg = {{"from", bar}, {"slot", slot}, {"toSlot", toSlot}};
      break;
    case Kind::moveKing:
      // Here the coordinate pair is the whole argument, without a member name around it, and
      // fromJson reads it the same way.
      arg = pair(coord);
      break;
    default:
      break;
  }
  J out = J::object();
  out[nameOf(kind)] = std::move(arg);
  return out;
}

Command Command::fromJson(const nlohmann::json& entry, const std::string& path) {
  asObject(entry, path);
  // Exactly one member also makes begin() below valid, as an empty object has no first entry.
  if (entry.size() != 1)
    throw DocumentReadError(path + ": expected an object with exactly one command");
  const std::string name = entry.begin().key();
  const Json& arg = entry.begin().value();
  // With the default path this gives "command.placePiece", which readSlot extends to
  // "command.placePiece.slot".
  const std::string at = path + "." + name;
  Command c;
  const Name* known = nullptr;
  for (const Name& n : kNames) {
    if (name == n.text) known = &n;
  }
  // known is still null when no row matched, so this must stand before it is dereferenced.
  if (!known) throw DocumentReadError(path + ": unknown command \"" + name + "\"");
  c.kind = known->kind;
  switch (c.kind) {
    case Kind::placePiece:
      asObject(arg, at);
      readSlot(arg, at, c);
      c.coord = asCoord(member(arg, "coord", at), at + ".coord");
      break;
    case Kind::addPieceToInventory:
      asObject(arg, at);
      readSlot(arg, at, c);
      // The target is a place in the inventory whichever bar the piece comes from, so its limit
      // does not depend on `from`.
      c.toSlot = slotIndex(member(arg, "toSlot", at), at + ".toSlot", Inventory::kSlots);
      break;
    case Kind::moveKing:
      c.coord = asCoord(arg, at);
      break;
    default:
      // The commands without arguments take {} and pass over whatever else.
      break;
  }
  return c;
}

}  // namespace morvane
