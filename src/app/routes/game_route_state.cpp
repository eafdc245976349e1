#include "routes/game_route_state.h"

#include "async/spawn.h"
#include "game_headers.h"
#include "ports/scheduler.h"
#include "root_route.h"
#include "utils/logger.h"

namespace morvane::app {

namespace {

Task<void> initializeLater(std::shared_ptr<GameProvider> game,
                           std::shared_ptr<GameMetaProvider> meta) {
  co_await sleep(GameRouteState::kInitializeDelayMs);
  // Left during the wait: the round never starts.
  if (game->disposed()) co_return;
  co_await game->initialize();
  (void)meta;
}

// Keeps the round's stores until its last dispatch has run out.
Task<void> releaseWhenQuiet(std::shared_ptr<GameProvider> game,
                            std::shared_ptr<GameMetaProvider> meta) {
  while (game->runningCount() > 0) co_await sleep(50);
  (void)meta;
}

Task<void> abandonRound(std::shared_ptr<GameMetaProvider> meta) {
  co_await meta->unpause();
  co_await meta->lose();
}

}  // namespace

GameRouteState::GameRouteState(QObject* parent)
    : QObject(parent),
      meta_(std::make_shared<GameMetaProvider>()),
      game_(std::make_shared<GameProvider>()) {
  RootRoute* root = RootRoute::current();
  if (root) {
    meta_->update(&root->achievementsStore(), &root->statisticsStore());
    game_->update(meta_.get(), &root->achievementsStore(), &root->statisticsStore());
  } else {
    game_->update(meta_.get(), nullptr, nullptr);
  }
  auto notify = [this] { emit changed(); };
  metaSubscription_ = meta_->listen(notify);
  gameSubscription_ = game_->listen(notify);
}

GameRouteState::~GameRouteState() {
  metaSubscription_.cancel();
  gameSubscription_.cancel();
  game_->dispose();
  meta_->dispose();
  if (game_->runningCount() > 0) spawn(releaseWhenQuiet(game_, meta_), "GameRoute");
}

QString GameRouteState::metaState() const {
  const std::string text = toString(meta_->state());
  return QString::fromStdString(text.substr(text.find('.') + 1));
}

QStringList GameRouteState::pages() const {
  QStringList pages{QStringLiteral("Game")};
  switch (meta_->state()) {
    case GameMetaState::initializing:
      pages.append(QStringLiteral("Loading"));
      break;
    case GameMetaState::paused:
      pages.append(QStringLiteral("Paused"));
      break;
    case GameMetaState::won:
    case GameMetaState::lost:
      pages.append(QStringLiteral("GameOver"));
      break;
    default:
      break;
  }
  return pages;
}

bool GameRouteState::finished() const { return meta_->finished(); }
int GameRouteState::turnNumber() const { return game_->gameState().turnIndex + 1; }
int GameRouteState::turnCount() const { return static_cast<int>(game_->gameState().turns.size()); }
int GameRouteState::pawns() const { return game_->gameState().pawns; }
int GameRouteState::boardSize() const { return game_->gameState().board.size; }
int GameRouteState::pieceCount() const {
  return static_cast<int>(game_->gameState().board.pieces.size());
}

bool GameRouteState::canBeginTurn() const {
  return game_->gameState().canPlace && meta_->state() == GameMetaState::idle;
}

bool GameRouteState::canPause() const { return meta_->state() == GameMetaState::idle; }

void GameRouteState::start() {
  if (started_) return;
  started_ = true;
  spawn(initializeLater(game_, meta_), "GameRoute");
}

void GameRouteState::beginTurn() {
  if (!canBeginTurn()) return;
  spawn(game_->beginTurn(), "GameProvider");
}

void GameRouteState::pause() { spawn(meta_->pause(), "GameMetaProvider"); }
void GameRouteState::unpause() { spawn(meta_->unpause(), "GameMetaProvider"); }
void GameRouteState::abandon() {
  // Only a paused round can be abandoned, and only once.
  if (meta_->state() != GameMetaState::paused) return;
  spawn(abandonRound(meta_), "PauseScreen");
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
