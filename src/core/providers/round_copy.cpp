/*
 * Rebuilds one round inside another provider by making new piece objects and a map from each
 * original piece to its copy. Board pieces come first, because effects and the turn order then
 * look their pieces up in that map. Shop, inventory and plain counters follow, and the moves are
 * recomputed last, from the finished state.
 */
#include "providers/round_copy.h"

#include <unordered_map>

namespace morvane {

namespace {

template <class P>
void copyPieceFields(const Piece& from, P& to) {
  to.id = from.id;
  to.hp = from.hp;
  to.maxHp = from.maxHp;
  to.xp = from.xp;
  to.shield = from.shield;
  to.active = from.active;
}

}  // namespace

void copyRoundState(const GameState& from, GameProvider& into) {
  GameState& to = into.gameState();
  std::unordered_map<const Piece*, PiecePtr> copies;

  std::vector<BoardPiecePtr> pieces;
  for (const auto& p : from.board.pieces) {
    auto q = std::make_shared<BoardPiece>(p->data, p->coord);
    copyPieceFields(*p, *q);
    q->hasActed = p->hasActed;
    copies.emplace(p.get(), q);
    pieces.push_back(q);
  }
  // An effect may name a piece that has left the board as its source; the copy
  // keeps an inactive stand-in for it, as the round keeps the original.
  auto counterpart = [&](const PiecePtr& p) -> PiecePtr {
    if (!p) return nullptr;
    if (auto it = copies.find(p.get()); it != copies.end()) return it->second;
    auto standIn =
        std::make_shared<BoardPiece>(p->data, asBoardPiece(p) ? asBoardPiece(p)->coord : Coord{});
    copyPieceFields(*p, *standIn);
    standIn->active = false;
    copies.emplace(p.get(), standIn);
    to.retired.push_back(standIn);
    return standIn;
  };
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (const auto& e : from.board.pieces[i]->effects) {
      pieces[i]->effects.push_back(std::make_shared<AppliedEffect>(
          e->data, counterpart(e->source()), pieces[i], e->strength));
    }
  }

  // The pieces the copy replaces stay alive with the round, as retired pieces do.
  for (const auto& p : to.board.pieces) to.retired.push_back(p);
  to.board.pieces = pieces;
  to.board.center = from.board.center;
  to.board.size = from.board.size;
  to.turnOrder.clear();
  for (const auto& p : from.turnOrder) {
    // The cast needs no check, as both places that fill the map store BoardPiece objects; a piece
    // with no copy is left out.
    if (auto it = copies.find(p.get()); it != copies.end())
      to.turnOrder.push_back(std::static_pointer_cast<BoardPiece>(it->second));
  }
  to.actingPiece = nullptr;

  to.shop.level = from.shop.level;
  to.shop.count = from.shop.count;
  for (std::size_t i = 0; i < Shop::kSlots; ++i) {
    const auto& p = from.shop.slots[i];
    to.shop.slots[i] = p ? std::make_shared<ShopPiece>(p->data, p->slot) : nullptr;
  }
  to.inventory.level = from.inventory.level;
  to.inventory.count = from.inventory.count;
  for (std::size_t i = 0; i < Inventory::kSlots; ++i) {
    const auto& p = from.inventory.slots[i];
    if (!p) {
      to.inventory.slots[i] = nullptr;
      continue;
    }
    auto q = std::make_shared<InventoryPiece>(p->data, p->slot);
    copyPieceFields(*p, *q);
    to.inventory.slots[i] = q;
  }

  to.pawns = from.pawns;
  to.turns = from.turns;
  to.turnIndex = from.turnIndex;
  to.finalTurnsEnded = from.finalTurnsEnded;
  to.canPlace = from.canPlace;
  to.canMoveKing = from.canMoveKing;
  into.recomputePieceMoves();
}

}  // namespace morvane
