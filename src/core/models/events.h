/*
 * Defines the concrete events of a round: small objects that say what is to change and on what,
 * without the code that makes the change. A resolver may alter an event's fields, attach other
 * events or return a replacement; a handler then applies the event. The kind constant ties each
 * class to its entry in MORVANE_EVENT_KINDS and decides which hook receives the event and which
 * cast is made. Events share ownership of the pieces and effects they name, so these live at least
 * as long as the event does.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "models/coord.h"
#include "models/event.h"

namespace morvane {

// Declared only, which is enough for shared pointers. effect_data.h itself includes this header
// through event_resolver.h, so including it here would go round in a circle.
class EffectData;
class Piece;
class BoardPiece;
class InventoryPiece;
class ShopPiece;
class AppliedEffect;

using EffectDataPtr = std::shared_ptr<const EffectData>;
using PiecePtr = std::shared_ptr<Piece>;
using BoardPiecePtr = std::shared_ptr<BoardPiece>;
using InventoryPiecePtr = std::shared_ptr<InventoryPiece>;
using ShopPiecePtr = std::shared_ptr<ShopPiece>;
using AppliedEffectPtr = std::shared_ptr<AppliedEffect>;

// EventOf hands this constant to the Event constructor, and the resolver, the handler and `as`
// cast by it without a further check. A class given another class's kind would be cast to the
// wrong type.
#define MORVANE_EVENT_KIND(Name) static constexpr EventKind kKind = EventKind::Name;

// Kinds without fields.
#define MORVANE_EMPTY_EVENT(Name)           \
  class Name final : public EventOf<Name> { \
   public:                                  \
    MORVANE_EVENT_KIND(Name)                \
  };
// Two events of such a kind hold the same data but are still different events: each has its own
// attached lists, and replaceSubEvent finds one by its address.
MORVANE_EMPTY_EVENT(BeginTurnEvent)
MORVANE_EMPTY_EVENT(EndTurnEvent)
MORVANE_EMPTY_EVENT(ExecuteNextPieceTurnEvent)
MORVANE_EMPTY_EVENT(GameLoseEvent)
MORVANE_EMPTY_EVENT(GameWinEvent)
MORVANE_EMPTY_EVENT(RerollShopEvent)
MORVANE_EMPTY_EVENT(RollShopEvent)
MORVANE_EMPTY_EVENT(TurnEvent)
MORVANE_EMPTY_EVENT(UpgradeInventoryEvent)
MORVANE_EMPTY_EVENT(UpgradeShopEvent)
MORVANE_EMPTY_EVENT(VoidEvent)
#undef MORVANE_EMPTY_EVENT

class AddEffectAtCoordEvent final : public EventOf<AddEffectAtCoordEvent> {
 public:
  MORVANE_EVENT_KIND(AddEffectAtCoordEvent)
  AddEffectAtCoordEvent(EffectDataPtr data, BoardPiecePtr source, Coord coord, int strength,
                        bool affectsPlayerPieces, bool affectsEnemyPieces)
      : data(std::move(data)),
        source(std::move(source)),
        coord(coord),
        strength(strength),
        affectsPlayerPieces(affectsPlayerPieces),
        affectsEnemyPieces(affectsEnemyPieces) {}
  // Points to const data, so one description can be shared by many events and none can change it
  // through this link.
  EffectDataPtr data;
  BoardPiecePtr source;
  Coord coord;
  int strength;
  // Two independent flags rather than one side, so an event can name both sides, one or neither.
  bool affectsPlayerPieces;
  bool affectsEnemyPieces;
};

class AddEffectEvent final : public EventOf<AddEffectEvent> {
 public:
  // Carries the parts of an application rather than an AppliedEffect, so a resolver can still
  // change the target or the strength before one is made from them.
  MORVANE_EVENT_KIND(AddEffectEvent)
  AddEffectEvent(EffectDataPtr data, PiecePtr source, PiecePtr target, int strength)
      : data(std::move(data)),
        source(std::move(source)),
        target(std::move(target)),
        strength(strength) {}
  EffectDataPtr data;
  PiecePtr source;
  PiecePtr target;
  int strength;
};

class AddXpEvent final : public EventOf<AddXpEvent> {
 public:
  MORVANE_EVENT_KIND(AddXpEvent)
  AddXpEvent(PiecePtr piece, int amount) : piece(std::move(piece)), amount(amount) {}
  PiecePtr piece;
  int amount;
};

class BoardAddPieceEvent final : public EventOf<BoardAddPieceEvent> {
 public:
  MORVANE_EVENT_KIND(BoardAddPieceEvent)
  explicit BoardAddPieceEvent(BoardPiecePtr piece) : piece(std::move(piece)) {}
  BoardPiecePtr piece;
};

class BoardMovePieceEvent final : public EventOf<BoardMovePieceEvent> {
 public:
  MORVANE_EVENT_KIND(BoardMovePieceEvent)
  BoardMovePieceEvent(BoardPiecePtr piece, Coord coord) : piece(std::move(piece)), coord(coord) {}
  BoardPiecePtr piece;
  // The tile being left is not stored, so code that needs it must note it before the move is
  // applied.
  Coord coord;  // the destination
};

class BoardPlacePieceEvent final : public EventOf<BoardPlacePieceEvent> {
 public:
  MORVANE_EVENT_KIND(BoardPlacePieceEvent)
  // Makes `boardPiece`: a new piece of `piece`'s kind at `coord`, with a fresh id.
  BoardPlacePieceEvent(PiecePtr piece, Coord coord);
  PiecePtr piece;  // the piece being placed, of any kind
  // Must stay declared after `piece`: members are initialised in declaration order, and this one
  // is built from this->piece. It is built once, so assigning another `piece` later does not
  // change it.
  BoardPiecePtr boardPiece;
};

class BoardRemovePieceEvent final : public EventOf<BoardRemovePieceEvent> {
 public:
  MORVANE_EVENT_KIND(BoardRemovePieceEvent)
  explicit BoardRemovePieceEvent(BoardPiecePtr piece) : piece(std::move(piece)) {}
  // Adds the piece's name to the class name, as in "BoardRemovePieceEvent(Rook)" for a piece whose
  // data is named Rook.
  void writeText(EventTextWriter& out) const override;
  BoardPiecePtr piece;
};

class BuyPieceEvent final : public EventOf<BuyPieceEvent> {
 public:
  MORVANE_EVENT_KIND(BuyPieceEvent)
  explicit BuyPieceEvent(ShopPiecePtr piece) : piece(std::move(piece)) {}
  ShopPiecePtr piece;
};

class ChangePieceSpeedEvent final : public EventOf<ChangePieceSpeedEvent> {
 public:
  MORVANE_EVENT_KIND(ChangePieceSpeedEvent)
  ChangePieceSpeedEvent(PiecePtr piece, int speed) : piece(std::move(piece)), speed(speed) {}
  PiecePtr piece;
  int speed;  // positive: earlier in the turn order
};

class DamagePieceAtCoordEvent final : public EventOf<DamagePieceAtCoordEvent> {
 public:
  MORVANE_EVENT_KIND(DamagePieceAtCoordEvent)
  DamagePieceAtCoordEvent(Coord coord, int damage, bool affectsPlayerPieces,
                          bool affectsEnemyPieces)
      : coord(coord),
        damage(damage),
        affectsPlayerPieces(affectsPlayerPieces),
        affectsEnemyPieces(affectsEnemyPieces) {}
  // A tile instead of a target, and no source: unlike DamagePieceEvent, this event cannot say who
  // dealt the damage.
  Coord coord;
  int damage;
  bool affectsPlayerPieces;
  bool affectsEnemyPieces;
};

class DamagePieceEvent final : public EventOf<DamagePieceEvent> {
 public:
  // A new event made to replace another starts from the defaults, with allowsRedirect true and
  // thornDepth 0, so both must be carried over by hand. thornDepth is not a constructor argument
  // and is set after makeEvent, for example to 1 on the answer to a hit of depth 0.
  MORVANE_EVENT_KIND(DamagePieceEvent)
  DamagePieceEvent(PiecePtr source, PiecePtr target, int damage, bool allowsRedirect = true)
      : source(std::move(source)),
        target(std::move(target)),
        damage(damage),
        allowsRedirect(allowsRedirect) {}
  PiecePtr source;  // may be null
  PiecePtr target;
  int damage;
  bool allowsRedirect;
  // How many thorn answers led to this damage: 0 for a hit, 1 for a thorn's
  // answer to it. Thorns answer only hits, so two thorned pieces cannot trade
  // blows for ever.
  int thornDepth = 0;
};

class DecrementEffectStrengthEvent final : public EventOf<DecrementEffectStrengthEvent> {
 public:
  // Has the same fields as IncrementEffectStrengthEvent. The direction lies in the class and not
  // in the sign of `amount`, which is one step unless given.
  MORVANE_EVENT_KIND(DecrementEffectStrengthEvent)
  explicit DecrementEffectStrengthEvent(AppliedEffectPtr effect, int amount = 1)
      : effect(std::move(effect)), amount(amount) {}
  AppliedEffectPtr effect;
  int amount;
};

class ExecutePieceTurnEvent final : public EventOf<ExecutePieceTurnEvent> {
 public:
  MORVANE_EVENT_KIND(ExecutePieceTurnEvent)
  explicit ExecutePieceTurnEvent(BoardPiecePtr piece) : piece(std::move(piece)) {}
  void writeText(EventTextWriter& out) const override;
  BoardPiecePtr piece;
};

class FillShopEvent final : public EventOf<FillShopEvent> {
 public:
  MORVANE_EVENT_KIND(FillShopEvent)
  explicit FillShopEvent(std::vector<ShopPiecePtr> pieces) : pieces(std::move(pieces)) {}
  std::vector<ShopPiecePtr> pieces;  // one per usable slot, in slot order
};

class GainPawnsEvent final : public EventOf<GainPawnsEvent> {
 public:
  MORVANE_EVENT_KIND(GainPawnsEvent)
  explicit GainPawnsEvent(int amount) : amount(amount) {}
  // Stored as given, with no check of its range here; that is left to the code that makes the
  // event.
  int amount;
};

class HealPieceEvent final : public EventOf<HealPieceEvent> {
 public:
  MORVANE_EVENT_KIND(HealPieceEvent)
  HealPieceEvent(PiecePtr piece, int amount) : piece(std::move(piece)), amount(amount) {}
  PiecePtr piece;
  int amount;
};

class IncrementEffectStrengthEvent final : public EventOf<IncrementEffectStrengthEvent> {
 public:
  MORVANE_EVENT_KIND(IncrementEffectStrengthEvent)
  explicit IncrementEffectStrengthEvent(AppliedEffectPtr effect, int amount = 1)
      : effect(std::move(effect)), amount(amount) {}
  AppliedEffectPtr effect;
  int amount;
};

class IncrementXpEvent final : public EventOf<IncrementXpEvent> {
 public:
  // Has no amount, unlike AddXpEvent, so a rule that wants to change how much is gained has no
  // field for it here.
  MORVANE_EVENT_KIND(IncrementXpEvent)
  explicit IncrementXpEvent(PiecePtr piece) : piece(std::move(piece)) {}
  PiecePtr piece;
};

class InstantBoardPieceEvent final : public EventOf<InstantBoardPieceEvent> {
 public:
  MORVANE_EVENT_KIND(InstantBoardPieceEvent)
  explicit InstantBoardPieceEvent(BoardPiecePtr piece) : piece(std::move(piece)) {}
  BoardPiecePtr piece;
};

class InstantEffectEvent final : public EventOf<InstantEffectEvent> {
 public:
  MORVANE_EVENT_KIND(InstantEffectEvent)
  InstantEffectEvent(PiecePtr source, PiecePtr target, AppliedEffectPtr effect)
      : source(std::move(source)), target(std::move(target)), effect(std::move(effect)) {}
  // May differ from effect->source(): an effect that takes in a newer application keeps its first
  // source. If A's effect stands on a piece and B applies the same kind, the merged effect still
  // names A, and this field can name B.
  PiecePtr source;
  PiecePtr target;
  AppliedEffectPtr effect;  // the effect as it now stands on the target
};

class InventoryAddPieceEvent final : public EventOf<InventoryAddPieceEvent> {
 public:
  MORVANE_EVENT_KIND(InventoryAddPieceEvent)
  explicit InventoryAddPieceEvent(InventoryPiecePtr piece) : piece(std::move(piece)) {}
  InventoryPiecePtr piece;  // its slot names the slot to fill
};

class InventoryMergePiecesEvent final : public EventOf<InventoryMergePiecesEvent> {
 public:
  MORVANE_EVENT_KIND(InventoryMergePiecesEvent)
  InventoryMergePiecesEvent(InventoryPiecePtr piece, PiecePtr mergedPiece)
      : piece(std::move(piece)), mergedPiece(std::move(mergedPiece)) {}
  InventoryPiecePtr piece;  // the occupant that stays
  // Held by the base type, so it need not be an inventory piece, while the occupant must be one.
  PiecePtr mergedPiece;
};

class InventoryPlacePieceEvent final : public EventOf<InventoryPlacePieceEvent> {
 public:
  MORVANE_EVENT_KIND(InventoryPlacePieceEvent)
  // Makes `inventoryPiece`: a new piece of `piece`'s kind for `slot`, with a fresh id.
  InventoryPlacePieceEvent(PiecePtr piece, int slot);
  PiecePtr piece;
  int slot;
  // Declared last because its initialiser reads this->piece. It is made for the slot given to the
  // constructor: after InventoryPlacePieceEvent(p, 2), assigning 3 to `slot` does not rebuild it,
  // so another slot calls for a new event.
  InventoryPiecePtr inventoryPiece;
};

class InventoryRemovePieceEvent final : public EventOf<InventoryRemovePieceEvent> {
 public:
  MORVANE_EVENT_KIND(InventoryRemovePieceEvent)
  explicit InventoryRemovePieceEvent(InventoryPiecePtr piece) : piece(std::move(piece)) {}
  InventoryPiecePtr piece;
};

class KillPieceEvent final : public EventOf<KillPieceEvent> {
 public:
  // Both arguments have the same type, so swapping them compiles and silently credits the victim:
  // the killer comes first.
  MORVANE_EVENT_KIND(KillPieceEvent)
  KillPieceEvent(PiecePtr killer, PiecePtr piece)
      : killer(std::move(killer)), piece(std::move(piece)) {}
  // "KillPieceEvent(Killer > Victim)", with "null" when nobody gets the credit.
  void writeText(EventTextWriter& out) const override;
  PiecePtr killer;  // may be null
  PiecePtr piece;
};

class RankUpEvent final : public EventOf<RankUpEvent> {
 public:
  MORVANE_EVENT_KIND(RankUpEvent)
  explicit RankUpEvent(PiecePtr piece) : piece(std::move(piece)) {}
  PiecePtr piece;
};

class RecallPieceEvent final : public EventOf<RecallPieceEvent> {
 public:
  MORVANE_EVENT_KIND(RecallPieceEvent)
  explicit RecallPieceEvent(BoardPiecePtr piece) : piece(std::move(piece)) {}
  void writeText(EventTextWriter& out) const override;
  BoardPiecePtr piece;
};

class RemoveEffectEvent final : public EventOf<RemoveEffectEvent> {
 public:
  MORVANE_EVENT_KIND(RemoveEffectEvent)
  explicit RemoveEffectEvent(AppliedEffectPtr effect) : effect(std::move(effect)) {}
  // The piece is not stored here; it is reached through effect->target(), a weak link that gives
  // null once the piece is gone.
  AppliedEffectPtr effect;
};

class ShieldPieceEvent final : public EventOf<ShieldPieceEvent> {
 public:
  // Has the same fields as HealPieceEvent but is a kind of its own, so a rule can hook one and
  // leave the other alone.
  MORVANE_EVENT_KIND(ShieldPieceEvent)
  ShieldPieceEvent(PiecePtr piece, int amount) : piece(std::move(piece)), amount(amount) {}
  PiecePtr piece;
  int amount;
};

class SpawnEnemyWaveEvent final : public EventOf<SpawnEnemyWaveEvent> {
 public:
  MORVANE_EVENT_KIND(SpawnEnemyWaveEvent)
  explicit SpawnEnemyWaveEvent(std::vector<BoardPiecePtr> pieces) : pieces(std::move(pieces)) {}
  // Strong links, so pieces held by nothing else stay alive until the event has been handled.
  std::vector<BoardPiecePtr> pieces;  // the wave on its border tiles
};

class SpendPawnsEvent final : public EventOf<SpendPawnsEvent> {
 public:
  MORVANE_EVENT_KIND(SpendPawnsEvent)
  explicit SpendPawnsEvent(int amount) : amount(amount) {}
  int amount;
};

class UpdateEffectEvent final : public EventOf<UpdateEffectEvent> {
 public:
  MORVANE_EVENT_KIND(UpdateEffectEvent)
  explicit UpdateEffectEvent(AppliedEffectPtr effect) : effect(std::move(effect)) {}
  AppliedEffectPtr effect;
};

#undef MORVANE_EVENT_KIND

// Events whose kind is known: `as<KillPieceEvent>(e)` is null for other kinds.
template <class E>
std::shared_ptr<E> as(const EventPtr& e) {
  // The null test comes first, so an empty pointer gives null too. Comparing kinds is enough for
  // the static cast because the event classes are final, and the result shares ownership with `e`.
  return e && e->kind() == E::kKind ? std::static_pointer_cast<E>(e) : nullptr;
}

}  // namespace morvane
