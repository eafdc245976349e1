#pragma once

#include "models/event_resolver.h"
#include "models/game_state.h"

namespace morvane {

// The global handler: the one place where handled events change the round.
class GameEventHandlerService final : public EventHandler<GameState> {
 public:
  static GameEventHandlerService& instance();

  static constexpr std::int64_t kEndTurnPauseMs = 200;

  Task<void> handleBeginTurnEvent(std::shared_ptr<BeginTurnEvent> e, GameState& s) override;
  Task<void> handleEndTurnEvent(std::shared_ptr<EndTurnEvent> e, GameState& s) override;
  Task<void> handleExecutePieceTurnEvent(std::shared_ptr<ExecutePieceTurnEvent> e,
                                         GameState& s) override;
  Task<void> handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent> e, GameState& s) override;
  Task<void> handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> e, GameState& s) override;
  Task<void> handleBuyPieceEvent(std::shared_ptr<BuyPieceEvent> e, GameState& s) override;
  Task<void> handleFillShopEvent(std::shared_ptr<FillShopEvent> e, GameState& s) override;
  Task<void> handleUpgradeShopEvent(std::shared_ptr<UpgradeShopEvent> e, GameState& s) override;
  Task<void> handleUpgradeInventoryEvent(std::shared_ptr<UpgradeInventoryEvent> e,
                                         GameState& s) override;
  Task<void> handleInventoryAddPieceEvent(std::shared_ptr<InventoryAddPieceEvent> e,
                                          GameState& s) override;
  Task<void> handleInventoryRemovePieceEvent(std::shared_ptr<InventoryRemovePieceEvent> e,
                                             GameState& s) override;
  Task<void> handleBoardAddPieceEvent(std::shared_ptr<BoardAddPieceEvent> e, GameState& s) override;
  Task<void> handleBoardRemovePieceEvent(std::shared_ptr<BoardRemovePieceEvent> e,
                                         GameState& s) override;
  Task<void> handleBoardMovePieceEvent(std::shared_ptr<BoardMovePieceEvent> e,
                                       GameState& s) override;
  Task<void> handleChangePieceSpeedEvent(std::shared_ptr<ChangePieceSpeedEvent> e,
                                         GameState& s) override;
  Task<void> handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> e, GameState& s) override;
  Task<void> handleHealPieceEvent(std::shared_ptr<HealPieceEvent> e, GameState& s) override;
  Task<void> handleShieldPieceEvent(std::shared_ptr<ShieldPieceEvent> e, GameState& s) override;
  Task<void> handleIncrementXpEvent(std::shared_ptr<IncrementXpEvent> e, GameState& s) override;
  Task<void> handleRankUpEvent(std::shared_ptr<RankUpEvent> e, GameState& s) override;
  Task<void> handleAddEffectEvent(std::shared_ptr<AddEffectEvent> e, GameState& s) override;
  Task<void> handleIncrementEffectStrengthEvent(std::shared_ptr<IncrementEffectStrengthEvent> e,
                                                GameState& s) override;
  Task<void> handleDecrementEffectStrengthEvent(std::shared_ptr<DecrementEffectStrengthEvent> e,
                                                GameState& s) override;
  Task<void> handleRemoveEffectEvent(std::shared_ptr<RemoveEffectEvent> e, GameState& s) override;

  // The rules behind the handlers, for direct use where no event is involved.
  static void applyDamage(Piece& target, int damage);
  static void addToTurnOrder(GameState& s, const BoardPiecePtr& piece);
  static void changeSpeed(GameState& s, const PiecePtr& piece, int speed);
};

}  // namespace morvane
