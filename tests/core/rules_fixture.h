#pragma once

#include <memory>
#include <string>

#include "data/pieces/king_and_boss.h"
#include "models/effect_data.h"
#include "models/game_state.h"
#include "models/piece.h"
#include "models/piece_search.h"

namespace morvane::testing {

// Small kinds for rule tests that must not depend on the catalogue's numbers.
// Each tag is its own effect kind (kinds compare by class).
template <int Tag>
class TestEffect : public EffectData {
 public:
  TestEffect(bool opponents, bool allies, EffectMergeType merge) {
    name = "Test" + std::to_string(Tag);
    affectsOpponents = opponents;
    affectsAllies = allies;
    mergeType = merge;
    persistent = true;
  }
};
struct FoeEffect final : TestEffect<0> {
  FoeEffect() : TestEffect(true, false, EffectMergeType::stack) {}
};
struct FriendEffect final : TestEffect<1> {
  FriendEffect() : TestEffect(false, true, EffectMergeType::max) {}
};
struct MarkerEffect final : TestEffect<2> {
  MarkerEffect() : TestEffect(false, false, EffectMergeType::stack) {}
};

class TestPlayerKind final : public PlayerPieceData {
 public:
  explicit TestPlayerKind(int hp = 5, std::vector<MoveChain> chains = {}) {
    name = "Ally";
    maxHp = hp;
    moves = std::move(chains);
    tier = 0;
  }
  PieceGraphic buildGraphic() const override { return {}; }
};

class TestEnemyKind final : public EnemyPieceData {
 public:
  explicit TestEnemyKind(int hp = 5, std::vector<MoveChain> chains = {}) {
    name = "Foe";
    maxHp = hp;
    moves = std::move(chains);
  }
  PieceGraphic buildGraphic() const override { return {}; }
};

inline BoardPiecePtr ally(Coord c, int hp = 5) {
  return std::make_shared<BoardPiece>(std::make_shared<TestPlayerKind>(hp), c);
}
inline BoardPiecePtr foe(Coord c, int hp = 5) {
  return std::make_shared<BoardPiece>(std::make_shared<TestEnemyKind>(hp), c);
}

// Puts pieces on the board and in the turn order as the handlers would.
inline void place(GameState& s, const BoardPiecePtr& p) {
  s.board.addPiece(p);
  s.turnOrder.push_back(p);
}

}  // namespace morvane::testing
