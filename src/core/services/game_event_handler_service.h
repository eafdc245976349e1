/*
 * Declares the handler that turns events into changes of a GameState. It has no data members of
 * its own: everything it changes is reached through the state or through the pieces and effects
 * carried by the event. Each override deals with one event kind, and the static helpers hold the
 * turn order and damage rules that several callers can share. Callers of those helpers must pass a
 * state in which player pieces are queued before enemies.
 */
#pragma once

#include "models/event_resolver.h"
#include "models/game_state.h"

namespace morvane {

// The global handler: the one place where handled events change the round.
class GameEventHandlerService final : public EventHandler<GameState> {
 public:
  // Returned non-const, unlike the other services, because the handle methods are not const
  // members.
  static GameEventHandlerService& instance();

  static constexpr std::int64_t kEndTurnPauseMs = 200;

  // Gives a delay in milliseconds, which is 0 for every kind except the end of a turn.
  std::int64_t pauseBeforeMs(const Event& event) const override;

  void handleBeginTurnEvent(const BeginTurnEvent& e, GameState& s) override;
  void handleEndTurnEvent(const EndTurnEvent& e, GameState& s) override;
  void handleExecutePieceTurnEvent(const ExecutePieceTurnEvent& e, GameState& s) override;
  void handleSpendPawnsEvent(const SpendPawnsEvent& e, GameState& s) override;
  void handleGainPawnsEvent(const GainPawnsEvent& e, GameState& s) override;
  void handleBuyPieceEvent(const BuyPieceEvent& e, GameState& s) override;
  void handleFillShopEvent(const FillShopEvent& e, GameState& s) override;
  void handleUpgradeShopEvent(const UpgradeShopEvent& e, GameState& s) override;
  void handleUpgradeInventoryEvent(const UpgradeInventoryEvent& e, GameState& s) override;
  void handleInventoryAddPieceEvent(const InventoryAddPieceEvent& e, GameState& s) override;
  void handleInventoryRemovePieceEvent(const InventoryRemovePieceEvent& e, GameState& s) override;
  void handleBoardAddPieceEvent(const BoardAddPieceEvent& e, GameState& s) override;
  // Repeating this for a piece that is already inactive has no effect.
  void handleBoardRemovePieceEvent(const BoardRemovePieceEvent& e, GameState& s) override;
  void handleBoardMovePieceEvent(const BoardMovePieceEvent& e, GameState& s) override;
  void handleChangePieceSpeedEvent(const ChangePieceSpeedEvent& e, GameState& s) override;
  void handleDamagePieceEvent(const DamagePieceEvent& e, GameState& s) override;
  void handleHealPieceEvent(const HealPieceEvent& e, GameState& s) override;
  void handleShieldPieceEvent(const ShieldPieceEvent& e, GameState& s) override;
  void handleIncrementXpEvent(const IncrementXpEvent& e, GameState& s) override;
  void handleRankUpEvent(const RankUpEvent& e, GameState& s) override;
  void handleAddEffectEvent(const AddEffectEvent& e, GameState& s) override;
  void handleIncrementEffectStrengthEvent(const IncrementEffectStrengthEvent& e,
                                          GameState& s) override;
  void handleDecrementEffectStrengthEvent(const DecrementEffectStrengthEvent& e,
                                          GameState& s) override;
  void handleRemoveEffectEvent(const RemoveEffectEvent& e, GameState& s) override;

  // The rules behind the handlers, for direct use where no event is involved.
  static void applyDamage(Piece& target, int damage);
  // Only queues the piece; placing it on the board is up to the caller.
  static void addToTurnOrder(GameState& s, const BoardPiecePtr& piece);
  // Does nothing when the piece is not in the queue, and a large speed stops at the edge of the
  // piece's own side.
  static void changeSpeed(GameState& s, const PiecePtr& piece, int speed);
};

}  // namespace morvane
