#include "routes/game_route_state.h"

#include "async/playback_scheduler.h"
#include "async/spawn.h"
#include "game_headers.h"
#include "models/effect.h"
#include "models/effect_data.h"
#include "models/events.h"
#include "models/run_history.h"
#include "ports/scheduler.h"
#include "providers/game_focus_provider.h"
#include "providers/options_provider.h"
#include "providers/player_save_provider.h"
#include "providers/statistics_provider.h"
#include "root_route.h"
#include "routes/page_keys.h"
#include "utils/logger.h"
#include "view_models/board_model.h"
#include "view_models/combat_log_model.h"
#include "view_models/content_models.h"
#include "view_models/game_hotkeys.h"
#include "view_models/game_screen_state.h"
#include "view_models/palette.h"
#include "view_models/piece_model.h"
#include "view_models/playback_model.h"
#include "view_models/round_bars_model.h"
#include "view_models/round_seed.h"

namespace morvane::app {

namespace {

Task<void> initializeLater(std::shared_ptr<GameProvider> game,
                           std::shared_ptr<GameMetaProvider> meta,
                           std::optional<std::int64_t> seed) {
  co_await sleep(GameRouteState::kInitializeDelayMs);
  // Left during the wait: the round never starts.
  if (game->disposed()) co_return;
  co_await game->initialize(seed);
  (void)meta;
}

// Keeps the round's stores, and the clock they wait on, until its last
// dispatch has run out.
Task<void> releaseWhenQuiet(std::shared_ptr<GameProvider> game,
                            std::shared_ptr<GameMetaProvider> meta,
                            std::shared_ptr<PlaybackScheduler> clock) {
  while (game->runningCount() > 0) co_await sleep(50);
  (void)meta;
  (void)clock;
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
  focus_ = new GameFocusProvider(*pieces_, this);
  focus_->update(meta_.get(), game_.get());
  screen_ = new GameScreenState(*this, *pieces_, this);
  board_ = new BoardModel(*this, *screen_, *pieces_, this);
  shop_ = new SlotBarModel(SlotBarModel::Kind::Shop, *this, *screen_, *pieces_, this);
  inventory_ = new SlotBarModel(SlotBarModel::Kind::Inventory, *this, *screen_, *pieces_, this);
  turnBar_ = new TurnBarModel(*this, this);
  queue_ = new KeyedListModel({"key", "piece", "selected", "focused", "isStatic"}, this);
  log_ = new CombatLogModel(*this, this);
  hotkeys_ = new GameHotkeys(*this, this);
  playback_ = new PlaybackModel(clock_, this);

  auto notify = [this] { sync(); };
  metaSubscription_ = meta_->listen(notify);
  gameSubscription_ = game_->listen(notify);
  eventSubscription_ = game_->gameEventStream().listen([this](const EventPtr& e) { react(e); });
  connect(focus_, &GameFocusProvider::changed, this, &GameRouteState::sync);
  if (root) connect(root->dragDrop(), &DragDropProvider::changed, this, &GameRouteState::sync);
  sync();
}

void GameRouteState::sync() {
  // A skipped stretch shows where it ends: the models are read again once the
  // round is idle, not after each event it handles, each of which would cost
  // the screen an update and a frame.
  if (clock_->speed() == PlaybackSpeed::skip && meta_->state() == GameMetaState::running) return;
  pieces_->refresh(game_->gameState());
  board_->sync();
  shop_->sync();
  inventory_->sync();
  turnBar_->sync();
  const auto selected = focus_->selectedPiece();
  const auto focused = focus_->focusedPiece();
  QList<KeyedListModel::Row> rows;
  for (const auto& piece : game_->gameState().turnOrder) {
    PieceModel* model = pieces_->get(piece);
    rows.append({model->id(), QVariant::fromValue(model), samePiece(selected, piece),
                 samePiece(focused, piece), piece->data->isStatic});
  }
  queue_->setRows(rows);
  recordFinishedRound();
  emit screen_->changed();
  emit changed();
}

void GameRouteState::recordFinishedRound() {
  if (recorded_ || !meta_->finished() || !game_->gameState().hasRngs()) return;
  recorded_ = true;
  RootRoute* root = RootRoute::current();
  if (!root) return;
  // The round's figures are complete once it is over: its last turn was
  // counted before the win or the loss was dispatched.
  root->playerSaveStore().recordRun(RunRecord::ofRound(
      *root->statisticsStore().roundStatistics(), *game_->gameState().roundRng().seed(),
      meta_->state() == GameMetaState::won, localNow(), abandoned_));
}

// Momentary reactions of the views: tile flashes, effect pops, pawn notes.
void GameRouteState::react(const EventPtr& event) {
  log_->record(*event, game_->gameState().turnIndex);
  auto flash = [this](const PiecePtr& piece, QRgb color) {
    if (PieceModel* model = piece ? pieces_->find(piece->id) : nullptr)
      emit model->flashed(QColor::fromRgba(color));
  };
  auto pop = [this](const PiecePtr& piece, const EffectData& data) {
    if (PieceModel* model = piece ? pieces_->find(piece->id) : nullptr) {
      emit model->effectPopped({{QStringLiteral("name"), QString::fromStdString(data.name)},
                                {QStringLiteral("color"), colorText(data.color)},
                                {QStringLiteral("icon"), glyphToMap(data.icon)}});
    }
  };
  switch (event->kind()) {
    case EventKind::DamagePieceEvent:
      flash(std::static_pointer_cast<DamagePieceEvent>(event)->target, palette::kDamage);
      break;
    case EventKind::HealPieceEvent:
      flash(std::static_pointer_cast<HealPieceEvent>(event)->piece, palette::kHeal);
      break;
    case EventKind::ShieldPieceEvent:
      flash(std::static_pointer_cast<ShieldPieceEvent>(event)->piece, palette::kShield);
      break;
    case EventKind::AddEffectEvent: {
      auto e = std::static_pointer_cast<AddEffectEvent>(event);
      pop(e->target, *e->data);
      break;
    }
    case EventKind::IncrementEffectStrengthEvent: {
      auto e = std::static_pointer_cast<IncrementEffectStrengthEvent>(event);
      if (e->effect) pop(e->effect->target(), *e->effect->data);
      break;
    }
    case EventKind::GainPawnsEvent:
      emit pawnsChange(std::static_pointer_cast<GainPawnsEvent>(event)->amount);
      break;
    case EventKind::SpendPawnsEvent:
      emit pawnsChange(-std::static_pointer_cast<SpendPawnsEvent>(event)->amount);
      break;
    default:
      break;
  }
}

GameRouteState::~GameRouteState() {
  metaSubscription_.cancel();
  gameSubscription_.cancel();
  eventSubscription_.cancel();
  game_->dispose();
  meta_->dispose();
  if (game_->runningCount() > 0) spawn(releaseWhenQuiet(game_, meta_, clock_), "GameRoute");
}

QString GameRouteState::metaState() const {
  const std::string text = toString(meta_->state());
  return QString::fromStdString(text.substr(text.find('.') + 1));
}

QStringList GameRouteState::pages() const {
  QStringList pages{PageKeys::round()};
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
int GameRouteState::turnNumber() const { return game_->gameState().turnIndex + 1; }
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
  spawn(
      initializeLater(game_, meta_, seed_ >= 0 ? std::optional<std::int64_t>(seed_) : std::nullopt),
      "GameRoute");
}

void GameRouteState::pause() { meta_->pause(); }
void GameRouteState::unpause() { meta_->unpause(); }
void GameRouteState::abandon() {
  // Only a paused round can be abandoned, and only once.
  if (meta_->state() != GameMetaState::paused) return;
  abandoned_ = true;
  meta_->unpause();
  meta_->lose();
}

void GameRouteState::back() {
  Logger::log(toString(meta_->state()), "GameRoute");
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
