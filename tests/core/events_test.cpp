/*
 * Checks events and applied effects as plain objects, with no controller running them: what they
 * print, what they build when constructed, how an event holds its pre and post events, and how two
 * effects of one kind merge. Pieces are made directly from their data, so no round is needed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/pieces/enemy_pieces/enemy_boss_piece_data.h"
#include "data/pieces/player_pieces/player_king_piece_data.h"
#include "enums/move_target_type.h"
#include "models/effect_data.h"
#include "models/events.h"
#include "models/piece.h"

namespace morvane {
namespace {

class PlainEffect final : public EffectData {
 public:
  // mergeType is a base class member, which an initialiser list cannot name, so the body sets it.
  explicit PlainEffect(EffectMergeType t) { mergeType = t; }
};

TEST(EventTest, TextFormsNameTheKindAndThePiecesWhereTheyMatter) {
  auto king = std::make_shared<BoardPiece>(std::make_shared<PlayerKingPieceData>(), Coord{0, 0});
  auto boss = std::make_shared<BoardPiece>(std::make_shared<EnemyBossPieceData>(), Coord{1, 0});
  EXPECT_EQ(BeginTurnEvent().toString(), "BeginTurnEvent");
  // The damage event leaves out its pieces, while the kill event shows source, then target, with
  // null for a kill that has no source.
  EXPECT_EQ(DamagePieceEvent(king, boss, 1).toString(), "DamagePieceEvent");
  EXPECT_EQ(KillPieceEvent(king, boss).toString(), "KillPieceEvent(King > False King)");
  EXPECT_EQ(KillPieceEvent(nullptr, boss).toString(), "KillPieceEvent(null > False King)");
  EXPECT_EQ(BoardRemovePieceEvent(boss).toString(), "BoardRemovePieceEvent(False King)");
  EXPECT_EQ(ExecutePieceTurnEvent(king).toString(), "ExecutePieceTurnEvent(King)");
  EXPECT_EQ(RecallPieceEvent(king).toString(), "RecallPieceEvent(King)");
  EXPECT_EQ(kEventKindCount, 43);
}

TEST(EventTest, PlacementEventsMakeAFreshPieceOfTheSameKind) {
  auto shopPiece = std::make_shared<ShopPiece>(std::make_shared<EnemyBossPieceData>(), 2);
  // The event keeps the shop piece it was given and builds a separate board piece of the same kind
  // with its own id.
  BoardPlacePieceEvent place(shopPiece, Coord{1, 2});
  EXPECT_EQ(place.piece, shopPiece);
  EXPECT_EQ(place.boardPiece->coord, Coord(1, 2));
  EXPECT_FALSE(place.boardPiece->id == shopPiece->id);
  EXPECT_TRUE(place.boardPiece->data->sameKind(*shopPiece->data));
  InventoryPlacePieceEvent toSlot(shopPiece, 4);
  EXPECT_EQ(toSlot.inventoryPiece->slot, 4);
  EXPECT_FALSE(toSlot.inventoryPiece->id == shopPiece->id);
}

TEST(EventTest, SnapshotsAndSubEventReplacement) {
  auto e = makeEvent<BeginTurnEvent>();
  EventPtr p1 = makeEvent<TurnEvent>(), p2 = makeEvent<TurnEvent>(), q = makeEvent<EndTurnEvent>();
  e->addPreEvents({p1, p2});
  e->addPostEvents({q});
  auto snapshot = e->preEvents();
  // snapshot is a list of its own and stays at 2 while the event goes on to hold three pre events.
  e->addPreEvent(makeEvent<VoidEvent>());
  EXPECT_EQ(snapshot.size(), 2u);
  EXPECT_EQ(e->subEvents(), (EventList{p1, p2, e->preEvents()[2], q}));
  EventPtr r = makeEvent<VoidEvent>();
  // The search reaches post events too and hands back the replacement. q is gone after this, so
  // asking for it again throws.
  EXPECT_EQ(e->replaceSubEvent(q, r), r);
  EXPECT_EQ(e->postEvents()[0], r);
  EXPECT_THROW(e->replaceSubEvent(q, r), std::logic_error);
  EXPECT_EQ(as<TurnEvent>(p1), p1);
  EXPECT_EQ(as<EndTurnEvent>(p1), nullptr);
}

TEST(AppliedEffectTest, MergeCombinesStrengthByTheKindsRule) {
  auto holder = std::make_shared<BoardPiece>(std::make_shared<PlayerKingPieceData>(), Coord{0, 0});
  struct Case {
    EffectMergeType type;
    int expected;
  };
  for (Case c : {Case{EffectMergeType::overwrite, 2}, Case{EffectMergeType::stack, 5},
                 Case{EffectMergeType::max, 3}, Case{EffectMergeType::min, 2}}) {
    auto data = std::make_shared<PlainEffect>(c.type);
    auto other = std::make_shared<BoardPiece>(std::make_shared<EnemyBossPieceData>(), Coord{1, 0});
    AppliedEffect existing(data, holder, holder, 3);
    // With 3 held and 2 arriving, overwrite gives 2, stack 5, max 3 and min 2. The newcomer has
    // another source, so the check below can tell whose was kept.
    AppliedEffect newer(data, other, holder, 2);
    existing.mergeWith(newer);
    EXPECT_EQ(existing.strength, c.expected) << toString(c.type);
    EXPECT_EQ(existing.source(), holder) << "the receiver keeps its source";
  }
  EXPECT_EQ(toString(EffectMergeType::stack), "EffectMergeType.stack");
  EXPECT_EQ(toString(MoveTargetType::blank), "MoveTargetType.blank");
}

}  // namespace
}  // namespace morvane
