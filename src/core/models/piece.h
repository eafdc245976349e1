#pragma once

#include <memory>
#include <string>
#include <vector>

#include "models/coord.h"
#include "models/effect.h"
#include "models/event_resolver.h"
#include "models/piece_data.h"
#include "models/uuid.h"

namespace morvane {

class GameState;

// One piece instance of a round. Pieces are equal when their ids are equal.
// Moving a piece between board, inventory and shop makes a new piece of the
// destination kind; a piece never changes place kind.
class Piece : public EventResolver<GameState>, public std::enable_shared_from_this<Piece> {
 public:
  enum class Place { board, inventory, shop };

  virtual ~Piece() = default;
  Piece(const Piece&) = delete;
  Piece& operator=(const Piece&) = delete;

  virtual Place place() const = 0;

  Uuid id;
  PieceDataPtr data;
  bool active = true;
  int hp;
  int maxHp;  // copied at construction, unchanged by rank-up
  int xp = 0;
  int shield = 0;
  std::vector<AppliedEffectPtr> effects;  // oldest first

  std::string idText() const { return id.toString(); }
  bool isPlayer() const { return data->isPlayer(); }
  bool operator==(const Piece& o) const { return id == o.id; }

  // Passes the event to the data's hook with this piece as context.
  // Its data's answer (the carrier itself takes every event to pass it on).
  bool mayResolve(EventKind kind) const { return data->mayResolve(kind); }
  EventPtr resolveEvent(const EventPtr& event, GameState& state) const override;

  std::shared_ptr<Piece> self() { return shared_from_this(); }

 protected:
  explicit Piece(PieceDataPtr d)
      : id(Uuid::v4()), data(std::move(d)), hp(data->maxHp), maxHp(data->maxHp) {}
};

class BoardPiece final : public Piece {
 public:
  BoardPiece(PieceDataPtr data, Coord coord) : Piece(std::move(data)), coord(coord) {}
  Place place() const override { return Place::board; }
  Coord coord;
  bool hasActed = false;
  std::shared_ptr<BoardPiece> selfBoard() { return std::static_pointer_cast<BoardPiece>(self()); }
};

class InventoryPiece final : public Piece {
 public:
  InventoryPiece(PieceDataPtr data, int slot) : Piece(std::move(data)), slot(slot) {}
  Place place() const override { return Place::inventory; }
  int slot;
};

class ShopPiece final : public Piece {
 public:
  ShopPiece(PieceDataPtr data, int slot) : Piece(std::move(data)), slot(slot) {}
  Place place() const override { return Place::shop; }
  int slot;
};

using PiecePtr = std::shared_ptr<Piece>;
using BoardPiecePtr = std::shared_ptr<BoardPiece>;
using InventoryPiecePtr = std::shared_ptr<InventoryPiece>;
using ShopPiecePtr = std::shared_ptr<ShopPiece>;

// The piece as a board piece, or null.
inline BoardPiecePtr asBoardPiece(const PiecePtr& p) {
  return p && p->place() == Piece::Place::board ? std::static_pointer_cast<BoardPiece>(p) : nullptr;
}

struct PieceHash {
  std::size_t operator()(const PiecePtr& p) const noexcept { return UuidHash{}(p->id); }
  std::size_t operator()(const BoardPiecePtr& p) const noexcept { return UuidHash{}(p->id); }
};
struct PieceEqual {
  bool operator()(const PiecePtr& a, const PiecePtr& b) const noexcept { return a->id == b->id; }
  bool operator()(const BoardPiecePtr& a, const BoardPiecePtr& b) const noexcept {
    return a->id == b->id;
  }
};

// Same piece (by id), either side may be null.
inline bool samePiece(const Piece* a, const Piece* b) { return a && b && a->id == b->id; }
inline bool samePiece(const PiecePtr& a, const PiecePtr& b) { return samePiece(a.get(), b.get()); }

}  // namespace morvane
