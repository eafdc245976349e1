#pragma once

#include "models/event_resolver.h"
#include "models/game_state.h"

namespace morvane {

// The global resolver, last in every chain: turns high-level events into the
// low-level ones the global handler applies. It only reads the state.
class GameEventResolverService final : public EventResolver<GameState> {
 public:
  static const GameEventResolverService& instance();
  GameEventResolverService() { offerOnlyHookedKinds<GameEventResolverService>(); }

  EventPtr resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& e,
                                 GameState& s) const override;
  EventPtr resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& e, GameState& s) const override;
  EventPtr resolveExecutePieceTurnEvent(const std::shared_ptr<ExecutePieceTurnEvent>& e,
                                        GameState& s) const override;
  EventPtr resolveAddEffectAtCoordEvent(const std::shared_ptr<AddEffectAtCoordEvent>& e,
                                        GameState& s) const override;
  EventPtr resolveDamagePieceAtCoordEvent(const std::shared_ptr<DamagePieceAtCoordEvent>& e,
                                          GameState& s) const override;
  EventPtr resolveBuyPieceEvent(const std::shared_ptr<BuyPieceEvent>& e,
                                GameState& s) const override;
  EventPtr resolveRollShopEvent(const std::shared_ptr<RollShopEvent>& e,
                                GameState& s) const override;
  EventPtr resolveRerollShopEvent(const std::shared_ptr<RerollShopEvent>& e,
                                  GameState& s) const override;
  EventPtr resolveUpgradeShopEvent(const std::shared_ptr<UpgradeShopEvent>& e,
                                   GameState& s) const override;
  EventPtr resolveUpgradeInventoryEvent(const std::shared_ptr<UpgradeInventoryEvent>& e,
                                        GameState& s) const override;
  EventPtr resolveBoardPlacePieceEvent(const std::shared_ptr<BoardPlacePieceEvent>& e,
                                       GameState& s) const override;
  EventPtr resolveInventoryPlacePieceEvent(const std::shared_ptr<InventoryPlacePieceEvent>& e,
                                           GameState& s) const override;
  EventPtr resolveInventoryMergePiecesEvent(const std::shared_ptr<InventoryMergePiecesEvent>& e,
                                            GameState& s) const override;
  EventPtr resolveAddXpEvent(const std::shared_ptr<AddXpEvent>& e, GameState& s) const override;
  EventPtr resolveSpawnEnemyWaveEvent(const std::shared_ptr<SpawnEnemyWaveEvent>& e,
                                      GameState& s) const override;
  EventPtr resolveRecallPieceEvent(const std::shared_ptr<RecallPieceEvent>& e,
                                   GameState& s) const override;
  EventPtr resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& e,
                                 GameState& s) const override;

  static constexpr int kTurnIncome = 3;
  static constexpr int kXpPerTier = 3;

  // Free tiles for a wave: the border ring without occupied tiles. When the boss
  // finds the ring full it takes the nearest free ring outside the board, so the
  // boss always arrives and the round can still be won.
  static std::vector<Coord> freeBorderCoords(const Board& board);
  static std::vector<Coord> freeRingOutside(const Board& board);
};

}  // namespace morvane
