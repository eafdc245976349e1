#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "models/effect.h"
#include "models/event_resolver.h"
#include "models/icon.h"
#include "models/kind.h"
#include "models/span_data.h"

namespace morvane {

class Piece;

// The immutable description of a piece kind; one derived class per kind. Kinds
// compare by class, never by object identity. Hooks see the piece that carries
// the data as their context.
class PieceData : public EventResolver<Piece> {
 public:
  std::string name;
  std::string description;
  std::optional<std::string> quote;
  Spans traits;
  int maxHp = 1;
  std::vector<MoveChain> moves;  // chains in their set order
  bool isStatic = false;

  // Player pieces are those whose kind derives from PlayerPieceData, the king too.
  virtual bool isPlayer() const = 0;
  virtual PieceGraphic buildGraphic() const = 0;

  bool sameKind(const PieceData& other) const { return sameClass<PieceData>(*this, other); }

  // Every step of every chain, chains in order, steps in chain order, each equal
  // step once.
  std::vector<MoveEffect> flatMoves() const;
  // The first step of each effect kind in `flatMoves`.
  std::vector<MoveEffect> uniqueMoves() const;

 protected:
  PieceData() = default;
};

class PlayerPieceData : public PieceData {
 public:
  int tier = 3;
  std::shared_ptr<const PlayerPieceData> upgrade;  // the next tier, made fresh by the constructor
  int cost = 0;
  bool isPlayer() const final { return true; }

 protected:
  PlayerPieceData() = default;
};

class EnemyPieceData : public PieceData {
 public:
  int waveCost = 0;
  int pawnReward = 2;
  bool isPlayer() const final { return false; }

 protected:
  EnemyPieceData() = default;
};

using PieceDataPtr = std::shared_ptr<const PieceData>;
using PlayerPieceDataPtr = std::shared_ptr<const PlayerPieceData>;
using EnemyPieceDataPtr = std::shared_ptr<const EnemyPieceData>;

}  // namespace morvane
