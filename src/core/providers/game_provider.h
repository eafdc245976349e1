#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "async/event_stream.h"
#include "async/task.h"
#include "models/command.h"
#include "models/event_resolver.h"
#include "models/game_state.h"
#include "providers/base_provider.h"
#include "providers/event_pipeline.h"

namespace morvane {

class AchievementsProvider;
class AudioService;
class GameMetaProvider;
class StatisticsProvider;
class VirtualScheduler;

// The controller of one round: owns its state, runs the event pipeline over it,
// offers the player's commands with their checks and reacts to handled events
// (waits, sounds, statistics, follow-up dispatches and the turn loop).
class GameProvider : public BaseProvider, private EventPipeline::Host {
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

  // The player's commands as values: every caller in the game screen, its keys,
  // the simulator and the scenario runner goes through these two. canIssue asks
  // the command's own check below; issue runs the command below (refused, it
  // throws that command's exception) and logs it when accepted.
  //
  // A command is carried out over several handled events, and what it costs
  // is taken only when its SpendPawnsEvent is handled. So that no two
  // commands are ever checked against the same pawns, shop or slots, a
  // command issued while another is still being carried out waits for it
  // (at most kMaxWaitingCommands of them) and is checked only then, against
  // the round as the first one left it; refused then, commandRefused hears
  // why. Its log entry is made when it starts, so the kept round and every
  // replay start it at that same moment.
  bool canIssue(const Command& command) const { return !refusal(command); }
  Task<void> issue(Command command);
  // Why the command is refused now, in the player's words; none when
  // canIssue holds. Every caller that shows or reports a refusal asks this.
  std::optional<std::string> refusal(const Command& command) const;
  // A command of the player is still being carried out (commands issued now
  // wait for it).
  bool commandInFlight() const { return commandsInFlight_ > 0; }
  static constexpr std::size_t kMaxWaitingCommands = 8;
  // A waiting command that was refused when its turn came, with the reason.
  std::function<void(const Command&, const std::string&)> commandRefused;
  // A recorded round being watched: every command of the player is refused,
  // each check answers no, and the recording's own commands come through
  // startRecorded, which asks the same checks as the player's would and
  // starts the command (false, and nothing started, when it is refused).
  void setWatching(bool watching) { watching_ = watching; }
  // A round played out of sight (a forecast, a look-ahead copy) makes no sound.
  void setSilent(bool silent) { silent_ = silent; }
  bool watching() const { return watching_; }
  bool startRecorded(const Command& command);

  // Undo while planning: the last command of the planning phase can be taken
  // back while the round is idle, back to the phase's start. A command whose
  // handling drew from the round's random sources (a reroll, a turn) ends
  // that history: what came before it can no longer be taken back, or the
  // player could draw again until the draw suits them.
  enum class UndoBlock { none, nothingToUndo, notPlanning, luckDrawn, watching };
  UndoBlock undoBlock() const;
  bool canUndo() const { return undoBlock() == UndoBlock::none; }
  // Takes the last command back: the round is played again from its seed
  // without it, on `clock`, where the round's waits must go while it runs;
  // the round's figures leave the statistics first, so nothing counts twice.
  // Throws std::logic_error when canUndo is false.
  void undoLastCommand(VirtualScheduler& clock);
  // The round as it stood before initialize: a new board, no moves, no log,
  // no counted events or waits. Nothing of the round may be running.
  void resetForReplay();
  // The piece in a shop or inventory slot; null for an empty or unknown slot.
  PiecePtr slotPiece(Command::Bar bar, int slot) const;
  // The piece a command names by its slot; null for an empty or unknown slot
  // and for commands that name none.
  PiecePtr commandPiece(const Command& command) const {
    return command.namesSlot() ? slotPiece(command.from, command.slot) : nullptr;
  }
  // The turn the round stands at once any turn that is playing has ended:
  // where the round played again from its log comes back.
  int comebackTurnIndex() const { return state_.turnIndex + (turnPlaying_ ? 1 : 0); }
  // The round's accepted commands in the order they came.
  const std::vector<LoggedCommand>& commandLog() const { return commandLog_; }
  // Events the round has handled, and waits of the round that have ended
  // (the moment a command is logged at).
  std::uint64_t handledEventCount() const { return handledEvents_; }
  std::uint64_t waitsEnded() const { return pipeline_.waitsEnded(); }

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
  bool canRerollShop() const { return !closedToPlayer() && state_.pawns >= Shop::kRerollPrice; }
  // The planning phase is open, the king has not moved in it yet, and `coord`
  // is an empty tile one of the king's "Movement" moves reaches.
  bool canMoveKing(Coord coord) const;
  // The round is idle (no dispatch running, not paused, not over) and the
  // planning phase is open.
  bool canBeginTurn() const;
  // The empty tiles the king may step to now (empty outside the planning phase
  // or once the king has moved).
  std::vector<Coord> kingMoveCoords() const;
  // Why the piece in a shop slot cannot be bought now; none when it can.
  std::optional<std::string> purchaseRefusal(int slot) const;
  // Why `piece` cannot be placed on `coord` now, naming what is wrong with the
  // tile (taken, out of reach, none left at all); none when canPlacePiece holds.
  std::optional<std::string> placementRefusal(Coord coord, const PiecePtr& piece) const;
  // Nothing can be placed any more: every tile around the king is taken and
  // no flag has a free tile beside it. The king cannot step either, so the
  // round goes on without new pieces until a turn frees a tile.
  bool kingBoxedIn() const;
  // (Whether a placement would box the king in is told by its forecast:
  // ForecastChange::boxesInKing, the placement played on a copy.)
  // The turn bar's words while the king is boxed in, and a placement's
  // refusal then.
  static constexpr const char* kBoxedInWarning =
      "Your king is boxed in: no piece can be placed until a tile next to it is free";
  static constexpr const char* kBoxedInRefusal = "Your king has no free tile next to it";

  // Queries over the last move computation.
  const std::vector<Move>& getMovesOf(const BoardPiecePtr& piece) const;
  std::vector<Coord> getPiecePlacementCoords() const;
  // Recomputes the moves where the board changed, then notifies the observers.
  void updatePieceMoves();
  // The same without the notification.
  void recomputePieceMoves();

  // One top-level dispatch (also used by the scenario runner).
  Task<EventPtr> dispatch(EventPtr event, bool handle = true) {
    return pipeline_.dispatch(std::move(event), handle);
  }

  // Whether the turn `endedTurn` of `state`, just ended, wins the round: the
  // final turn, with the false king off the board.
  static bool winsRound(const GameState& state, int endedTurn);

  // Called after every handled event, with the state already changed by it (the
  // simulator's invariant checks hang here).
  std::function<void(const EventPtr&)> afterEventHandled;

 private:
  // EventPipeline::Host
  void setRunning(bool running) override;
  void notifyObservers() override { notifyListeners(); }
  void recordRoundEvent(const EventPtr& event) override;
  Task<void> handleOwnEvent(const EventPtr& event) override;

  // The controller's reaction to a handled event comes in two parts: what is
  // done at once (sounds, statistics, moves, the meta state), and, only for the
  // kinds whose handling goes on (the turn loop, pauses, follow-up dispatches
  // that are waited for), a task the pipeline waits for.
  void react(const Event& event);
  Task<void> followUp(const EventPtr& event);
  Task<void> runTurn();
  Task<void> executePieceTurn(BoardPiecePtr piece);
  Task<void> endTurn();
  Task<void> afterEffectAdded(std::shared_ptr<AddEffectEvent> e);
  Task<void> dispatchAndWait(EventPtr event);
  Task<void> perform(const Command& command);
  // Starts a command's dispatch without waiting for it, counted in flight
  // until it has been handled to its end.
  void startCommand(EventPtr event);
  static Task<void> commandDispatch(GameProvider& self, EventPtr event);
  // Checks, logs and starts a command; false (nothing started) when refused.
  bool start(const Command& command, Task<void>& task);
  // The waiting commands whose turn has come, in the order they came.
  void startWaitingCommands();
  int commandsInFlight_ = 0;
  // A waiting command, with the piece its slot held when it was issued: it
  // names the piece the player chose, not whatever the slot holds later.
  struct Waiting {
    Command command;
    PiecePtr piece;
  };
  std::vector<Waiting> waiting_;

  // updatePieceMoves after a handled event: the board's layout is looked at
  // only when its version says it changed since the moves were worked out.
  void updatePieceMovesAfterEvent();

  // One of the tiles getPiecePlacementCoords lists, without listing them.
  bool isPlacementCoord(Coord coord) const;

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
  std::uint64_t handledEvents_ = 0;
  std::vector<LoggedCommand> commandLog_;
  bool watching_ = false;
  bool silent_ = false;
  // A turn was begun and has not ended yet.
  bool turnPlaying_ = false;
  // Set while a recorded command is asked and started.
  bool issuingRecorded_ = false;
  bool closedToPlayer() const { return watching_ && !issuingRecorded_; }
  // The first entry of the log that may still be taken back, and the random
  // sources' draws when the round was last quiet.
  std::size_t undoFloor_ = 0;
  std::uint64_t drawsWhenQuiet_ = 0;
  // The history ended at a draw of this planning phase (not at its start).
  bool luckDrawn_ = false;
  bool runStartedPlanning_ = false;
  std::uint64_t rngDraws();
  // The board's layout version the current moves were computed for.
  static constexpr std::uint64_t kNoLayoutVersion = static_cast<std::uint64_t>(-1);
  std::uint64_t movesLayoutVersion_ = kNoLayoutVersion;
  // The layout the current moves were computed for.
  struct LayoutEntry {
    Uuid id;
    Coord coord;
    const PieceData* kind;
    bool player;
    bool operator==(const LayoutEntry&) const = default;
  };
  std::vector<LayoutEntry> movesLayout_;
  // Buffers of the recomputation, kept between calls.
  std::vector<LayoutEntry> layoutScratch_;
  std::vector<Coord> changedTiles_;
  std::vector<unsigned char> matchedScratch_;  // bytes: read and set once per piece
  static constexpr std::size_t kUnpaired = static_cast<std::size_t>(-1);
  std::vector<std::size_t> pairedScratch_;  // per piece: its entry in the previous layout
  // The box around every tile a piece's moves name, per piece of movesLayout_.
  struct Reach {
    Coord min, max;
    void add(Coord c) {
      min = {std::min(min.x, c.x), std::min(min.y, c.y)};
      max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    bool contains(Coord c) const {
      return c.x >= min.x && c.x <= max.x && c.y >= min.y && c.y <= max.y;
    }
  };
  std::vector<Reach> reach_;
  std::vector<Reach> reachScratch_;
  // Each piece's entry of GameState::pieceMoves, per piece of movesLayout_.
  std::vector<std::vector<Move>*> movesOf_;
  std::vector<std::vector<Move>*> movesOfScratch_;
};

}  // namespace morvane
