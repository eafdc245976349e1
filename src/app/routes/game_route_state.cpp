#include "routes/game_route_state.h"

#include <QPointer>
#include <chrono>

#include "async/spawn.h"
#include "game_headers.h"
#include "models/daily_round.h"
#include "models/effect.h"
#include "models/effect_data.h"
#include "models/events.h"
#include "models/round_record.h"
#include "ports/playback_scheduler.h"
#include "ports/scheduler.h"
#include "ports/virtual_scheduler.h"
#include "providers/achievements_provider.h"
#include "providers/command_replay.h"
#include "providers/options_provider.h"
#include "providers/player_save_provider.h"
#include "providers/replay_driver.h"
#include "providers/round_keeper.h"
#include "providers/statistics_provider.h"
#include "root_route.h"
#include "routes/page_keys.h"
#include "services/kept_round_service.h"
#include "utils/logger.h"
#include "view_models/board_model.h"
#include "view_models/combat_log_model.h"
#include "view_models/content_models.h"
#include "view_models/game_focus_provider.h"
#include "view_models/game_hotkeys.h"
#include "view_models/game_screen_state.h"
#include "view_models/piece_model.h"
#include "view_models/playback_model.h"
#include "view_models/round_bars_model.h"
#include "view_models/round_context.h"
#include "view_models/round_files_model.h"
#include "view_models/round_reactions.h"
#include "view_models/round_seed.h"
#include "view_models/store_models.h"

// After game_headers.h, which reads the core's headers past Qt's `slots`.
#include "data/turns/turn_outlook.h"

namespace morvane::app {

namespace {

Task<void> initializeLater(std::shared_ptr<GameProvider> game,
                           std::shared_ptr<GameMetaProvider> meta, std::optional<std::int64_t> seed,
                           std::function<void()> then) {
  co_await sleep(GameRouteState::kInitializeDelayMs);
  // Left during the wait: the round never starts.
  if (game->disposed()) co_return;
  co_await game->initialize(seed);
  (void)meta;
  if (!game->disposed() && then) then();
}

// Keeps the round's stores, and the clock they wait on, until its last
// dispatch has run out.
// What a round left in the middle of a dispatch still counts into: nothing
// of the profile's, which has it kept and counts it when it is played again.
struct Detached {
  StatisticsProvider statistics;
  AchievementsProvider achievements;
};

Task<void> releaseWhenQuiet(std::shared_ptr<GameProvider> game,
                            std::shared_ptr<GameMetaProvider> meta,
                            std::shared_ptr<PlaybackScheduler> clock,
                            std::shared_ptr<Detached> detached) {
  while (game->runningCount() > 0) co_await sleep(50);
  (void)meta;
  (void)clock;
  (void)detached;
}

PlaybackSpeed defaultSpeed() {
  RootRoute* root = RootRoute::current();
  return root ? root->optionsStore().options().playbackSpeed : PlaybackSpeed::x1;
}

// The controller waits on the scheduler that is current when it is made.
std::shared_ptr<GameProvider> makeGameOn(Scheduler& clock) {
  ScopedScheduler current(clock);
  return std::make_shared<GameProvider>();
}

}  // namespace

GameRouteState::GameRouteState(QObject* parent)
    : QObject(parent),
      clock_(PlaybackScheduler::create(platformScheduler(), defaultSpeed())),
      meta_(std::make_shared<GameMetaProvider>()),
      game_(makeGameOn(*clock_)) {
  RootRoute* root = RootRoute::current();
  if (root) {
    meta_->update(&root->achievementsStore(), &root->statisticsStore());
    game_->update(meta_.get(), &root->achievementsStore(), &root->statisticsStore());
  } else {
    game_->update(meta_.get(), nullptr, nullptr);
  }
  pieces_ = std::make_unique<PieceRegistry>(this);
  feed_ = new RoundFeed(*game_, *meta_, clock_, this);
  // The piece objects are read first, so every view that follows the round
  // finds them up to date.
  connect(feed_, &RoundFeed::changed, this, [this] { pieces_->refresh(game_->gameState()); });
  focus_ = new GameFocusProvider(*game_, *meta_, *feed_, *pieces_, this);
  context_ = std::make_unique<RoundContext>(
      RoundContext{*game_, *meta_, *feed_, *focus_, *pieces_, root ? root->dragDrop() : nullptr});
  screen_ = new GameScreenState(*context_, this);
  board_ = new BoardModel(*context_, *screen_, this);
  shop_ = new SlotBarModel(SlotBarModel::Kind::Shop, *context_, *screen_, this);
  inventory_ = new SlotBarModel(SlotBarModel::Kind::Inventory, *context_, *screen_, this);
  turnBar_ = new TurnBarModel(*context_, this);
  queue_ = new TurnQueueModel(*context_, this);
  log_ = new CombatLogModel(*context_, *screen_, this);
  hotkeys_ = new GameHotkeys(*context_, *screen_, *log_, this);
  reactions_ = new RoundReactions(*context_, *log_, this);
  playback_ = new PlaybackModel(clock_, this);

  connect(feed_, &RoundFeed::changed, this, &GameRouteState::publish);
  connect(hotkeys_, &GameHotkeys::undoRequested, this, &GameRouteState::undo);
  connect(hotkeys_, &GameHotkeys::threatsToggleRequested, board_, &BoardModel::toggleThreats);
  connect(hotkeys_, &GameHotkeys::threatsHeldChanged, board_, &BoardModel::setThreatsHeld);
  published_ = answers();
}

KeyedListModel* GameRouteState::queue() const { return queue_; }

GameRouteState::Answers GameRouteState::answers() const {
  return {meta_->state(), turnNumber(), pawns(),      pieceCount(), roundSeedText(),
          canUndo(),      undoTip(),    replayNote(), keepError(),  replayError_};
}

void GameRouteState::setMode(Mode mode) {
  if (started_ || mode == mode_) return;
  mode_ = mode;
  if (mode_ == Mode::WatchReplay && !ownStatistics_) {
    ownStatistics_ = std::make_unique<StatisticsProvider>();
    ownAchievements_ = std::make_unique<AchievementsProvider>();
    meta_->update(ownAchievements_.get(), ownStatistics_.get());
    game_->update(meta_.get(), ownAchievements_.get(), ownStatistics_.get());
    game_->setWatching(true);
  }
  emit changed();
}

bool GameRouteState::watching() const { return game_->watching(); }

QString GameRouteState::replayNote() const {
  if (!driver_) return {};
  if (const auto& error = driver_->error())
    return QStringLiteral("The recording stops here: %1. Esc leaves.")
        .arg(QString::fromStdString(*error));
  if (driver_->done() && meta_->state() == GameMetaState::idle && game_->runningCount() == 0)
    return QStringLiteral("The recording ends here. Esc leaves.");
  return QStringLiteral("Watching only: commands are off. Esc leaves.");
}

bool GameRouteState::canUndo() const { return game_->canUndo(); }

QString GameRouteState::undoTip() const {
  switch (game_->undoBlock()) {
    case GameProvider::UndoBlock::none:
      return QStringLiteral("Undo the last command of this planning phase (Ctrl+Z)");
    case GameProvider::UndoBlock::nothingToUndo:
      return QStringLiteral("Nothing to undo in this planning phase yet");
    case GameProvider::UndoBlock::luckDrawn:
      return QStringLiteral(
          "The last command drew from the round's luck (a reroll): it cannot be undone");
    case GameProvider::UndoBlock::notPlanning:
      return QStringLiteral("Undo works between turns, while nothing is moving");
    case GameProvider::UndoBlock::watching:
      return QStringLiteral("A replay cannot be changed");
  }
  return {};
}

void GameRouteState::fastForward(const std::function<void(VirtualScheduler&)>& work) {
  VirtualScheduler fast;
  clock_->divertTo(&fast);
  if (keeper_) keeper_->setHeld(true);
  try {
    work(fast);
  } catch (const std::exception& e) {
    Logger::log(std::string("The round could not be played again: ") + e.what(), "GameRoute");
  }
  clock_->divertTo(nullptr);
  if (keeper_) keeper_->setHeld(false);
  feed_->refresh();
}

void GameRouteState::undo() {
  // A piece held by the pointer belongs to the round as it stands: the
  // round played again has pieces of its own.
  if (!game_->canUndo() || context_->dragging()) return;
  // The log is written again as the round plays again.
  log_->clear();
  fastForward([this](VirtualScheduler& fast) { game_->undoLastCommand(fast); });
}

void GameRouteState::continueRound(const RoundRecord& record) {
  daily_ = record.daily;
  const auto began = std::chrono::steady_clock::now();
  VirtualScheduler fast;
  clock_->divertTo(&fast);
  std::optional<std::string> failed;
  try {
    playRoundAgain(*game_, fast, record.seed, record.log);
  } catch (const std::exception& e) {
    failed = e.what();
  }
  clock_->divertTo(nullptr);
  feed_->refresh();
  if (failed) {
    // The menu played it before offering it, so this is a file changed
    // since: it is set aside as any kept round that does not play, never
    // written over with what little of it played.
    Logger::log("The round could not be played again: " + *failed, "GameRoute");
    if (RootRoute* root = RootRoute::current())
      root->rounds()->setAside("it does not play: " + *failed);
    emit leaveRequested();
    return;
  }
  // Kept from here on: the file is written again only by the round as it
  // now stands.
  startKeeping();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - began)
                      .count();
  Logger::log("Continued at turn " + std::to_string(game_->gameState().turnIndex) + " after " +
                  std::to_string(record.log.size()) + " commands in " + std::to_string(ms) + " ms",
              "GameRoute");
}

void GameRouteState::watchRound(const RoundRecord& record) {
  driver_ = std::make_unique<ReplayDriver>(*game_, *meta_, *clock_, record.log);
  ReplayDriver* driver = driver_.get();
  clock_->afterResume = [driver] { driver->poll(); };
  driverMeta_ = meta_->listen([driver] { driver->poll(); });
  QPointer<GameRouteState> self(this);
  spawn(initializeLater(game_, meta_, record.seed,
                        [self] {
                          if (self && self->driver_) self->driver_->poll();
                        }),
        "GameRoute");
}

void GameRouteState::startKeeping() {
  RootRoute* root = RootRoute::current();
  if (watching() || !root || !root->rounds()->service()) return;
  keeper_ = std::make_unique<RoundKeeper>(*game_, *root->rounds()->service(), daily_);
  keeper_->start();
}

QString GameRouteState::keepError() const {
  const auto& error = keeper_ ? keeper_->writeError() : std::nullopt;
  return error ? QString::fromStdString(*error) : QString();
}

void GameRouteState::retryKeep() {
  if (keeper_) keeper_->retry();
  publish();
}

void GameRouteState::publish() {
  recordFinishedRound();
  Answers now = answers();
  if (now == published_) return;
  published_ = std::move(now);
  emit changed();
}

void GameRouteState::recordFinishedRound() {
  if (recorded_ || !meta_->finished() || !game_->gameState().hasRngs()) return;
  recorded_ = true;
  RootRoute* root = RootRoute::current();
  const StatisticsProvider* counted = ownStatistics_ ? ownStatistics_.get()
                                      : root         ? &root->statisticsStore()
                                                     : nullptr;
  if (!counted) return;
  // The round's figures are complete once it is over: its last turn was
  // counted before the win or the loss was dispatched.
  const Statistics figures = *counted->roundStatistics();
  roundFigures_ = statisticsToMap(figures);
  if (root) bestBefore_ = statisticsToMap(*root->statisticsStore().bestRoundStatistics());
  if (!root || watching()) return;
  const RoundRecord::Outcome outcome = abandoned_ ? RoundRecord::Outcome::abandoned
                                       : meta_->state() == GameMetaState::won
                                           ? RoundRecord::Outcome::won
                                           : RoundRecord::Outcome::lost;
  RoundRecord ended;
  if (keeper_) {
    keeper_->stop();
    ended = keeper_->record(outcome);
  } else {
    ended.seed = *game_->gameState().roundRng().seed();
    ended.daily = daily_;
    ended.outcome = outcome;
  }
  QPointer<GameRouteState> self(this);
  spawn(
      [](QPointer<GameRouteState> self, RootRoute* root, RoundRecord ended,
         Statistics figures) -> Task<void> {
        KeptRoundService* files = root->rounds()->service();
        const RoundEnd end =
            co_await recordRoundEnd(std::move(ended), std::move(figures), root->statisticsStore(),
                                    root->playerSaveStore(), files, localNow());
        if (!self || !end.replayError) co_return;
        self->replayError_ = QString::fromStdString(*end.replayError);
        self->publish();
      }(self, root, std::move(ended), figures),
      "GameRoute");
}

GameRouteState::~GameRouteState() {
  clock_->afterResume = nullptr;
  driverMeta_.cancel();
  driver_.reset();
  keeper_.reset();
  if (RootRoute* root = RootRoute::current()) {
    // Left before its end (a quit in the middle of the round): its figures
    // leave the profile's statistics, as none of a round still being played
    // is ever saved, so that the kept round played again (by "Continue", or
    // now, if its log ends it) counts them once.
    StatisticsProvider& statistics = root->statisticsStore();
    if (!watching() && !meta_->finished() && statistics.roundOpen()) {
      statistics.discardRoundStatistics();
      statistics.endRound();
    }
    // The menu shows the round kept now, if any.
    root->rounds()->reload();
  }
  // The views stop following the round before it is let go.
  delete reactions_;
  reactions_ = nullptr;
  delete feed_;
  feed_ = nullptr;
  game_->dispose();
  meta_->dispose();
  if (game_->runningCount() > 0) {
    auto detached = std::make_shared<Detached>();
    meta_->update(&detached->achievements, &detached->statistics);
    game_->update(meta_.get(), &detached->achievements, &detached->statistics);
    spawn(releaseWhenQuiet(game_, meta_, clock_, std::move(detached)), "GameRoute");
  }
}

QString GameRouteState::metaState() const {
  const std::string text = toString(meta_->state());
  return QString::fromStdString(text.substr(text.find('.') + 1));
}

QStringList GameRouteState::pages() const {
  QStringList pages{PageKeys::round()};
  if (gameScreenOnTop(meta_->state())) return pages;
  switch (meta_->state()) {
    case GameMetaState::initializing:
      pages.append(PageKeys::roundLoading());
      break;
    case GameMetaState::paused:
      pages.append(PageKeys::paused());
      break;
    case GameMetaState::won:
    case GameMetaState::lost:
      pages.append(PageKeys::gameOver());
      break;
    default:
      break;
  }
  return pages;
}

bool GameRouteState::finished() const { return meta_->finished(); }
int GameRouteState::turnNumber() const {
  // The final turn's replays count, as the round's statistics count them.
  return turnOutlook(game_->gameState()).turnsEnded + 1;
}
int GameRouteState::pawns() const { return game_->gameState().pawns; }
int GameRouteState::pieceCount() const {
  return static_cast<int>(game_->gameState().board.pieces.size());
}

QString GameRouteState::roundSeedText() const {
  // The round's own random source carries the seed it was made with.
  if (!game_->gameState().hasRngs()) return {};
  return roundSeedToText(*game_->gameState().roundRng().seed());
}

void GameRouteState::setSeed(qint64 seed) {
  // The seed is read once, when the round starts.
  if (started_ || seed == seed_) return;
  seed_ = seed;
  emit changed();
}

void GameRouteState::start() {
  if (started_) return;
  started_ = true;
  log_->clear();
  RootRoute* root = RootRoute::current();
  RoundFilesModel* rounds = root ? root->rounds() : nullptr;
  std::optional<std::int64_t> seed = seed_ >= 0 ? std::optional<std::int64_t>(seed_) : std::nullopt;
  switch (mode_) {
    case Mode::ContinueRound:
      if (rounds && rounds->kept()) {
        // Brought back at once: there is nothing to wait for.
        continueRound(*rounds->kept());
        return;
      }
      break;
    case Mode::WatchReplay:
      if (auto record = rounds ? rounds->takeReplay() : std::nullopt) {
        watchRound(*record);
        return;
      }
      Logger::log("No replay to watch", "GameRoute");
      break;
    case Mode::DailyRound: {
      const auto today = utcToday();
      daily_ = dayText(today);
      seed = dailySeed(today);
      break;
    }
    case Mode::NewRound:
      break;
  }
  QPointer<GameRouteState> self(this);
  spawn(initializeLater(game_, meta_, seed,
                        [self] {
                          if (self) self->startKeeping();
                        }),
        "GameRoute");
}

void GameRouteState::pause() { meta_->pause(); }
void GameRouteState::unpause() { meta_->unpause(); }
void GameRouteState::abandon() {
  // Only a paused round can be abandoned, and only once.
  if (meta_->state() != GameMetaState::paused) return;
  // A replay is left, not lost.
  if (watching()) {
    emit leaveRequested();
    return;
  }
  abandoned_ = true;
  meta_->unpause();
  meta_->lose();
}

void GameRouteState::back() {
  Logger::log(toString(meta_->state()), "GameRoute");
  if (watching()) {
    emit leaveRequested();
    return;
  }
  switch (meta_->state()) {
    case GameMetaState::paused:
      unpause();
      break;
    case GameMetaState::won:
    case GameMetaState::lost:
      emit leaveRequested();
      break;
    default:
      pause();
      break;
  }
}

}  // namespace morvane::app
