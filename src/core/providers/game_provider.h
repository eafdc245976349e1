#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "async/event_stream.h"
#include "async/task.h"
#include "models/event_resolver.h"
#include "models/game_state.h"
#include "providers/base_provider.h"
#include "providers/event_pipeline.h"

namespace morvane {

class AchievementsProvider;
class AudioService;
class GameMetaProvider;
class StatisticsProvider;

// The controller of one round: owns its state, runs the event pipeline over it,
// offers the player's commands with their checks and reacts to handled events
// (waits, sounds, statistics, follow-up dispatches and the turn loop).
class GameProvider : public BaseProvider,
                     public EventHandler<NoContext>,
                     private EventPipeline::Host {
 public:
  static constexpr std::int64_t kPieceStepPauseMs = 300;
  static constexpr std::int64_t kEndTurnPauseMs = 200;

  GameProvider();
  ~GameProvider() override;

  void update(GameMetaProvider* meta, AchievementsProvider* achievements,
              StatisticsProvider* statistics);

  // Seeds the round, computes the king's moves, rolls the first shop and begins
  // the round. `seed` replaces the unpredictable first seed (reproducible rounds).
  Task<void> initialize(std::optional<std::int64_t> seed = std::nullopt);

  GameState& gameState() override { return state_; }
  const GameState& gameState() const { return state_; }
  EventStream<EventPtr>& gameEventStream() { return pipeline_.gameEvents(); }
  int runningCount() const { return pipeline_.runningCount(); }
  void dispose() override;

  // Commands. A failed check throws std::logic_error and changes nothing;
  // otherwise the dispatch starts and, except for beginTurn, runs on unawaited.
  Task<void> placePiece(Coord coord, PiecePtr piece);
  Task<void> addPieceToInventory(int slot, PiecePtr piece);
  Task<void> moveKing(Coord coord);
  Task<void> upgradeShop();
  Task<void> upgradeInventory();
  Task<void> rerollShop();
  Task<void> beginTurn();

  // Checks, side-effect free.
  bool canBuyPiece(int slot) const;
  bool canPlacePiece(Coord coord, const PiecePtr& piece) const;
  bool canAddPieceToInventory(int slot, const PiecePtr& piece) const;
  bool canUpgradeShop() const;
  bool canUpgradeInventory() const;
  bool canRerollShop() const { return state_.pawns >= Shop::kRerollPrice; }
  // The planning phase is open, the king has not moved in it yet, and `coord`
  // is an empty tile one of the king's "Movement" moves reaches.
  bool canMoveKing(Coord coord) const;
  // The round is idle (no dispatch running, not paused, not over) and the
  // planning phase is open.
  bool canBeginTurn() const;
  // The empty tiles the king may step to now (empty outside the planning phase
  // or once the king has moved).
  std::vector<Coord> kingMoveCoords() const;

  // Queries over the last move computation.
  const std::vector<Move>& getMovesOf(const BoardPiecePtr& piece) const;
  std::vector<Coord> getPiecePlacementCoords() const;
  Task<void> updatePieceMoves();
  // The synchronous core of updatePieceMoves.
  void recomputePieceMoves();

  // One top-level dispatch (also used by the scenario runner).
  Task<EventPtr> dispatch(EventPtr event, bool handle = true) {
    return pipeline_.dispatch(std::move(event), handle);
  }

  // Reactions.
  Task<void> handleBeginTurnEvent(std::shared_ptr<BeginTurnEvent> e, NoContext&) override;
  Task<void> handleTurnEvent(std::shared_ptr<TurnEvent> e, NoContext&) override;
  Task<void> handleExecuteNextPieceTurnEvent(std::shared_ptr<ExecuteNextPieceTurnEvent> e,
                                             NoContext&) override;
  Task<void> handleExecutePieceTurnEvent(std::shared_ptr<ExecutePieceTurnEvent> e,
                                         NoContext&) override;
  Task<void> handleEndTurnEvent(std::shared_ptr<EndTurnEvent> e, NoContext&) override;
  Task<void> handleGameWinEvent(std::shared_ptr<GameWinEvent> e, NoContext&) override;
  Task<void> handleGameLoseEvent(std::shared_ptr<GameLoseEvent> e, NoContext&) override;
  Task<void> handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent> e, NoContext&) override;
  Task<void> handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> e, NoContext&) override;
  Task<void> handleBuyPieceEvent(std::shared_ptr<BuyPieceEvent> e, NoContext&) override;
  Task<void> handleInventoryPlacePieceEvent(std::shared_ptr<InventoryPlacePieceEvent> e,
                                            NoContext&) override;
  Task<void> handleBoardPlacePieceEvent(std::shared_ptr<BoardPlacePieceEvent> e,
                                        NoContext&) override;
  Task<void> handleBoardAddPieceEvent(std::shared_ptr<BoardAddPieceEvent> e, NoContext&) override;
  Task<void> handleBoardRemovePieceEvent(std::shared_ptr<BoardRemovePieceEvent> e,
                                         NoContext&) override;
  Task<void> handleBoardMovePieceEvent(std::shared_ptr<BoardMovePieceEvent> e, NoContext&) override;
  Task<void> handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> e, NoContext&) override;
  Task<void> handleKillPieceEvent(std::shared_ptr<KillPieceEvent> e, NoContext&) override;
  Task<void> handleShieldPieceEvent(std::shared_ptr<ShieldPieceEvent> e, NoContext&) override;
  Task<void> handleAddEffectEvent(std::shared_ptr<AddEffectEvent> e, NoContext&) override;
  Task<void> handleIncrementEffectStrengthEvent(std::shared_ptr<IncrementEffectStrengthEvent> e,
                                                NoContext&) override;
  Task<void> handleDecrementEffectStrengthEvent(std::shared_ptr<DecrementEffectStrengthEvent> e,
                                                NoContext&) override;
  Task<void> handleRemoveEffectEvent(std::shared_ptr<RemoveEffectEvent> e, NoContext&) override;

  // Called after every handled event, with the state already changed by it (the
  // simulator's invariant checks hang here).
  std::function<void(const EventPtr&)> afterEventHandled;

 private:
  // EventPipeline::Host
  void setRunning(bool running) override;
  void notifyObservers() override { notifyListeners(); }
  Task<void> recordRoundEvent(const EventPtr& event) override;
  Task<void> handleOwnEvent(const EventPtr& event) override;

  GameMetaProvider& meta() const;
  AchievementsProvider& achievements() const;
  StatisticsProvider& statistics() const;
  AudioService& audio() const;

  Scheduler& scheduler_;
  GameState state_;
  EventPipeline pipeline_;
  GameMetaProvider* meta_ = nullptr;
  AchievementsProvider* achievements_ = nullptr;
  StatisticsProvider* statistics_ = nullptr;
  // The turn that an EndTurnEvent closes, read before the handler advances it.
  int endingTurnIndex_ = 0;
  bool disposed_ = false;
  NoContext noContext_;
  // The layout the current moves were computed for.
  struct LayoutEntry {
    Uuid id;
    Coord coord;
    const PieceData* kind;
    bool operator==(const LayoutEntry&) const = default;
  };
  std::vector<LayoutEntry> movesLayout_;
  std::vector<LayoutEntry> layoutScratch_;
};

}  // namespace morvane
