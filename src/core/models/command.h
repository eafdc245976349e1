#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "models/coord.h"

namespace morvane {

// One command of the player, as a value: what the game screen's handlers, its
// keys, the simulator's policies and the scenario runner ask the controller to
// do (GameProvider::canIssue, GameProvider::issue). A piece is named by its
// shop or inventory slot, never by the object, so that the same command means
// the same on a round, on a copy of it and on the same round played again.
struct Command {
  enum class Kind {
    placePiece,           // the piece in `from` `slot` onto `coord`
    addPieceToInventory,  // the piece in `from` `slot` into inventory `toSlot`
    moveKing,             // the king onto `coord`
    upgradeShop,
    upgradeInventory,
    rerollShop,
    beginTurn,
  };
  // Which bar `slot` is a place of.
  enum class Bar { shop, inventory };

  Kind kind = Kind::beginTurn;
  Bar from = Bar::shop;  // placePiece, addPieceToInventory
  int slot = 0;          // placePiece, addPieceToInventory
  Coord coord{0, 0};     // placePiece, moveKing
  int toSlot = 0;        // addPieceToInventory

  static Command placePiece(Bar from, int slot, Coord coord) {
    return {Kind::placePiece, from, slot, coord, 0};
  }
  static Command addPieceToInventory(Bar from, int slot, int toSlot) {
    return {Kind::addPieceToInventory, from, slot, {0, 0}, toSlot};
  }
  static Command moveKing(Coord coord) { return {Kind::moveKing, Bar::shop, 0, coord, 0}; }
  static Command upgradeShop() { return of(Kind::upgradeShop); }
  static Command upgradeInventory() { return of(Kind::upgradeInventory); }
  static Command rerollShop() { return of(Kind::rerollShop); }
  static Command beginTurn() { return of(Kind::beginTurn); }

  // Whether the command names a piece by its slot.
  bool namesSlot() const { return kind == Kind::placePiece || kind == Kind::addPieceToInventory; }

  // Only the members the kind uses take part.
  bool operator==(const Command& other) const;

  // The form of the scenario document's `commands` list, e.g.
  // {"placePiece": {"from": "shop", "slot": 1, "coord": [0, 1]}}, so that a
  // log of commands with its round's seed is a scenario document.
  nlohmann::ordered_json toJson() const;
  // Reads that form; `path` names the entry in the messages of the
  // DocumentReadError thrown for anything else.
  static Command fromJson(const nlohmann::json& entry, const std::string& path = "command");

 private:
  static Command of(Kind kind) { return {kind, Bar::shop, 0, {0, 0}, 0}; }
};

// A command the controller accepted, with the moment it came: how many events
// the round had handled and how many of its waits had ended (several moments
// lie between two handled events while a turn plays, such as the pauses of a
// piece's step). A round's seed and its log of these play the round again.
struct LoggedCommand {
  std::uint64_t handledEvents = 0;
  std::uint64_t waitsEnded = 0;
  Command command;

  bool operator==(const LoggedCommand& other) const = default;
};

}  // namespace morvane
