#pragma once

#include <memory>

#include "models/events.h"
#include "models/piece.h"

namespace morvane::piece_rules {

// The behaviours that several piece kinds share; each kind's hook calls one of
// these with its own numbers. All of them only attach or replace events.

// A hit by the piece on a board piece spreads `damage` to the four tiles next to
// the target ("Scout" line).
EventPtr splinterOnHit(const std::shared_ptr<DamagePieceEvent>& e, Piece& piece, int damage);
// Every hit on the piece earns it "Regrowth" ("Rook" line).
EventPtr regrowthOnHit(const std::shared_ptr<DamagePieceEvent>& e, Piece& piece, int strength);
// At each turn start the piece heals itself through the normal effect path.
EventPtr healOnTurnStart(const std::shared_ptr<BeginTurnEvent>& e, Piece& piece, int amount);
// Placed on the board, the piece gives itself "Income" and "Vault" ("Grain" line).
EventPtr economyOnPlacement(const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece,
                            int income, int vault);
// Placed on the board, a spell applies its own pattern to player pieces and leaves.
EventPtr castOnPlacement(const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece);
// Placed on the board, a builder becomes a line of three obstacles through its
// tile, the centre one placed after the builder left it.
EventPtr buildOnPlacement(const std::shared_ptr<InstantBoardPieceEvent>& e, Piece& piece,
                          Coord side);
// When the piece kills a board piece, a "Tentacle" takes the victim's tile.
EventPtr summonOnKill(const std::shared_ptr<KillPieceEvent>& e, Piece& piece);

}  // namespace morvane::piece_rules
