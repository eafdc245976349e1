#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "async/event_stream.h"
#include "enums/game_meta_state.h"
#include "view_models/keyed_list_model.h"

namespace morvane {
class AchievementsProvider;
class Event;
class ReplayDriver;
class RoundKeeper;
class StatisticsProvider;
class VirtualScheduler;
struct RoundRecord;
class GameMetaProvider;
class GameProvider;
class PlaybackScheduler;
}  // namespace morvane

namespace morvane::app {

class BoardModel;
class CombatLogModel;
class GameFocusProvider;
class GameHotkeys;
class GameScreenState;
class PieceRegistry;
class PlaybackModel;
class RoundFeed;
class RoundReactions;
class SlotBarModel;
class TurnBarModel;
class TurnQueueModel;
struct RoundContext;

// One entry into the game: the round's meta state and controller, made fresh
// for each entry, and the route's page stack as keys: "Game", then "Loading"
// while initialising, "Paused" while paused, "GameOver" once won or lost.
class GameRouteState : public QObject {
  Q_OBJECT
  Q_MOC_INCLUDE("view_models/game_focus_provider.h")
  Q_MOC_INCLUDE("view_models/board_model.h")
  Q_MOC_INCLUDE("view_models/game_screen_state.h")
  Q_MOC_INCLUDE("view_models/playback_model.h")
  Q_MOC_INCLUDE("view_models/round_bars_model.h")
  Q_MOC_INCLUDE("view_models/combat_log_model.h")
  Q_MOC_INCLUDE("view_models/game_hotkeys.h")
  Q_MOC_INCLUDE("view_models/round_reactions.h")
  QML_ELEMENT
  // What the route plays, set before the round starts.
  Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY changed)
  // A recorded round is being watched: every command is refused.
  Q_PROPERTY(bool watching READ watching NOTIFY changed)
  // What the "Replay" banner says: commands are off, or where the recording
  // ends (and why, when it stopped early).
  Q_PROPERTY(QString replayNote READ replayNote NOTIFY changed)
  // The round was left from the pause screen (it counts as lost).
  Q_PROPERTY(bool abandoned READ abandoned NOTIFY changed)
  // Once the round is over: its figures, and the best round as it was before
  // this one was merged into it (what the game-over page compares). A watched
  // round's figures are its own; the best round is the profile's.
  Q_PROPERTY(QVariantMap roundFigures READ roundFigures NOTIFY changed)
  Q_PROPERTY(QVariantMap bestBefore READ bestBefore NOTIFY changed)
  // Why the round in progress could not be kept on disk (a full or read-only
  // disk); empty while it is kept. retryKeep writes it again.
  Q_PROPERTY(QString keepError READ keepError NOTIFY changed)
  // Why the finished round's replay could not be kept; empty otherwise.
  Q_PROPERTY(QString replayError READ replayError NOTIFY changed)
  // Undo while planning, and why not when it cannot.
  Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
  Q_PROPERTY(QString undoTip READ undoTip NOTIFY changed)
  Q_PROPERTY(QString metaState READ metaState NOTIFY changed)
  Q_PROPERTY(QStringList pages READ pages NOTIFY changed)
  Q_PROPERTY(bool finished READ finished NOTIFY changed)
  Q_PROPERTY(int turnNumber READ turnNumber NOTIFY changed)
  Q_PROPERTY(int pawns READ pawns NOTIFY changed)
  Q_PROPERTY(int pieceCount READ pieceCount NOTIFY changed)
  // The round's seed when set before the round starts (-1: an unpredictable
  // one, as in play).
  Q_PROPERTY(qint64 seed READ seed WRITE setSeed NOTIFY changed)
  // The seed the round plays with, typed or unpredictable, as the pause and
  // game-over pages show it; empty until the round is initialised.
  Q_PROPERTY(QString roundSeedText READ roundSeedText NOTIFY changed)
  // The game screen's stores and models, one set per round.
  Q_PROPERTY(morvane::app::GameFocusProvider* focus READ focus CONSTANT)
  Q_PROPERTY(morvane::app::GameScreenState* screen READ screen CONSTANT)
  Q_PROPERTY(morvane::app::BoardModel* board READ board CONSTANT)
  Q_PROPERTY(morvane::app::SlotBarModel* shop READ shop CONSTANT)
  Q_PROPERTY(morvane::app::SlotBarModel* inventory READ inventory CONSTANT)
  Q_PROPERTY(morvane::app::TurnBarModel* turnBar READ turnBar CONSTANT)
  // The board pieces in the order they act. Roles: key, piece, selected,
  // focused, isStatic.
  Q_PROPERTY(morvane::app::KeyedListModel* queue READ queue CONSTANT)
  // What happened in the round, as lines grouped by turn.
  Q_PROPERTY(morvane::app::CombatLogModel* log READ log CONSTANT)
  // The game screen's keys on desktops.
  Q_PROPERTY(morvane::app::GameHotkeys* hotkeys READ hotkeys CONSTANT)
  // The round's playback speed, from the options' default when the round
  // starts.
  Q_PROPERTY(morvane::app::PlaybackModel* playback READ playback CONSTANT)
  // The views' momentary reactions to what the round handles.
  Q_PROPERTY(morvane::app::RoundReactions* reactions READ reactions CONSTANT)

 public:
  static constexpr int kInitializeDelayMs = 1000;

  // A new round (the seed typed or unpredictable), the seed of the day, the
  // kept round brought back, or a recorded round watched.
  enum class Mode { NewRound, DailyRound, ContinueRound, WatchReplay };
  Q_ENUM(Mode)

  explicit GameRouteState(QObject* parent = nullptr);
  ~GameRouteState() override;

  QString metaState() const;
  QStringList pages() const;
  bool finished() const;
  int turnNumber() const;
  int pawns() const;
  int pieceCount() const;
  qint64 seed() const { return seed_; }
  void setSeed(qint64 seed);
  Mode mode() const { return mode_; }
  void setMode(Mode mode);
  bool watching() const;
  QString replayNote() const;
  bool canUndo() const;
  QString undoTip() const;
  QString roundSeedText() const;
  bool abandoned() const { return abandoned_; }
  QVariantMap roundFigures() const { return roundFigures_; }
  QVariantMap bestBefore() const { return bestBefore_; }
  QString keepError() const;
  QString replayError() const { return replayError_; }
  Q_INVOKABLE void retryKeep();

  // After the route's first frame: waits one second, then initialises the round.
  Q_INVOKABLE void start();
  Q_INVOKABLE void pause();
  // The pause page's "Cancel".
  Q_INVOKABLE void unpause();
  // The pause page's "Yes": unpause, then lose.
  Q_INVOKABLE void abandon();
  // The platform's back request: unpause when paused, leave when the round
  // is over or watched (leaveRequested), pause otherwise.
  Q_INVOKABLE void back();
  // Takes back the last command of the planning phase (Ctrl+Z).
  Q_INVOKABLE void undo();

  GameProvider& game() { return *game_; }
  GameMetaProvider& meta() { return *meta_; }
  const GameProvider& game() const { return *game_; }
  const GameMetaProvider& meta() const { return *meta_; }

  GameFocusProvider* focus() const { return focus_; }
  GameScreenState* screen() const { return screen_; }
  BoardModel* board() const { return board_; }
  SlotBarModel* shop() const { return shop_; }
  SlotBarModel* inventory() const { return inventory_; }
  TurnBarModel* turnBar() const { return turnBar_; }
  KeyedListModel* queue() const;
  CombatLogModel* log() const { return log_; }
  GameHotkeys* hotkeys() const { return hotkeys_; }
  PlaybackModel* playback() const { return playback_; }
  RoundReactions* reactions() const { return reactions_; }

 signals:
  void changed();
  void leaveRequested();

 private:
  // The clock every wait of the round goes through, scaled by the playback
  // speed. Made before the controller, which takes it for its own.
  std::shared_ptr<PlaybackScheduler> clock_;
  // Shared with the coroutines that still run for this round, so that leaving
  // the route while a dispatch is in flight never leaves one without its round.
  std::shared_ptr<GameMetaProvider> meta_;
  std::shared_ptr<GameProvider> game_;
  bool started_ = false;
  qint64 seed_ = -1;
  bool recorded_ = false;
  Mode mode_ = Mode::NewRound;
  // The day of a daily round.
  std::optional<std::string> daily_;
  // A watched round counts into stores of its own, never the profile's.
  std::unique_ptr<StatisticsProvider> ownStatistics_;
  std::unique_ptr<AchievementsProvider> ownAchievements_;
  std::unique_ptr<ReplayDriver> driver_;
  std::unique_ptr<RoundKeeper> keeper_;
  Subscription driverMeta_;
  // Plays `work` on a virtual clock in an instant, the views held still and
  // the keeper holding its file, then shows where the round stands.
  void fastForward(const std::function<void(VirtualScheduler&)>& work);
  void continueRound(const RoundRecord& record);
  QVariantMap roundFigures_;
  QVariantMap bestBefore_;
  QString replayError_;
  void watchRound(const RoundRecord& record);
  // After the round's set-up: the round is kept on disk from now on.
  void startKeeping();
  // The player left the round from the pause screen: the run history says so.
  bool abandoned_ = false;

  struct Answers {
    GameMetaState state;
    int turnNumber, pawns, pieceCount;
    QString roundSeedText;
    bool canUndo;
    QString undoTip;
    QString replayNote;
    QString keepError, replayError;
    bool operator==(const Answers&) const = default;
  };
  Answers answers() const;
  // Signals `changed` when one of the route's own answers changed, and keeps
  // the record of a round that is over.
  void publish();
  // Once the round is over: it is recorded on disk at once (statistics, best
  // round, achievements, run history, replay), whether it was won, lost, or
  // abandoned (which loses it), before its kept file goes.
  void recordFinishedRound();

  std::unique_ptr<PieceRegistry> pieces_;
  RoundFeed* feed_ = nullptr;
  GameFocusProvider* focus_ = nullptr;
  // What the round's view models are given; they keep it by reference.
  std::unique_ptr<RoundContext> context_;
  Answers published_{};
  GameScreenState* screen_ = nullptr;
  BoardModel* board_ = nullptr;
  SlotBarModel* shop_ = nullptr;
  SlotBarModel* inventory_ = nullptr;
  TurnBarModel* turnBar_ = nullptr;
  TurnQueueModel* queue_ = nullptr;
  CombatLogModel* log_ = nullptr;
  GameHotkeys* hotkeys_ = nullptr;
  PlaybackModel* playback_ = nullptr;
  RoundReactions* reactions_ = nullptr;
};

}  // namespace morvane::app
