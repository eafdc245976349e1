#include "providers/game_provider.h"

#include <algorithm>
#include <stdexcept>

#include "async/spawn.h"
#include "data/effects/movement_effect_data.h"
#include "data/effects/spawn_effect_data.h"
#include "models/piece_search.h"
#include "ports/scheduler.h"
#include "providers/achievements_provider.h"
#include "providers/game_meta_provider.h"
#include "providers/statistics_provider.h"
#include "services/audio_service.h"
#include "services/game_event_handler_service.h"
#include "services/game_event_resolver_service.h"
#include "services/game_service.h"

namespace morvane {

namespace {
constexpr const char* kLogSource = "GameProvider";

bool isKing(const Piece& p) { return isKind<PlayerKingPieceData>(*p.data); }
}  // namespace

GameProvider::GameProvider()
    : scheduler_(currentScheduler()),
      pipeline_(*this, GameEventResolverService::instance(), GameEventHandlerService::instance(),
                scheduler_, kLogSource) {}

GameProvider::~GameProvider() = default;

void GameProvider::update(GameMetaProvider* meta, AchievementsProvider* achievements,
                          StatisticsProvider* statistics) {
  meta_ = meta;
  achievements_ = achievements;
  statistics_ = statistics;
}

GameMetaProvider& GameProvider::meta() const {
  if (!meta_) throw std::logic_error("GameProvider used before update");
  return *meta_;
}

AchievementsProvider& GameProvider::achievements() const {
  if (!achievements_) throw std::logic_error("GameProvider used before update");
  return *achievements_;
}

StatisticsProvider& GameProvider::statistics() const {
  if (!statistics_) throw std::logic_error("GameProvider used before update");
  return *statistics_;
}

AudioService& GameProvider::audio() const { return AudioService::instance(); }

void GameProvider::dispose() {
  disposed_ = true;
  pipeline_.gameEvents().close();
  BaseProvider::dispose();
}

// --- set-up ---------------------------------------------------------------

Task<void> GameProvider::initialize(std::optional<std::int64_t> seed) {
  std::int64_t s1 = seed ? *seed : Rng().nextSeed();
  state_.setRoundRng(Rng(s1));
  std::int64_t s2 = Rng(s1).nextSeed();
  state_.setTurnRng(Rng(s2));
  state_.turnOrder.assign(state_.board.pieces.begin(), state_.board.pieces.end());
  co_await updatePieceMoves();
  notifyListeners();
  co_await dispatch(makeEvent<RollShopEvent>());
  spawn(statistics().clearRoundStatistics(), kLogSource);
  spawn(meta().begin(), kLogSource);
}

// --- moves ----------------------------------------------------------------

void GameProvider::recomputePieceMoves() {
  // Moves depend only on which kinds stand where. Most recomputations follow
  // events that moved nothing (a heal, a piece's step without a walk), so an
  // unchanged layout keeps the moves it has.
  layoutScratch_.clear();
  for (const auto& piece : state_.board.pieces)
    layoutScratch_.push_back({piece->id, piece->coord, piece->data.get()});
  if (layoutScratch_ == movesLayout_ && state_.pieceMoves.size() == state_.board.pieces.size())
    return;
  std::swap(movesLayout_, layoutScratch_);

  // Every board piece's moves are recomputed in place; the move lists keep their
  // buffers from one computation to the next, and entries of pieces that left
  // the board are dropped.
  const Occupancy occupancy(state_.board);
  auto& map = state_.pieceMoves;
  for (const auto& piece : state_.board.pieces) {
    auto& moves = map[piece];
    moves.clear();
    GameService::instance().appendPieceMoves(occupancy, *piece->data, piece->coord, moves);
  }
  if (map.size() != state_.board.pieces.size()) {
    std::erase_if(map, [&](const auto& entry) {
      const auto& pieces = state_.board.pieces;
      return std::none_of(pieces.begin(), pieces.end(),
                          [&](const BoardPiecePtr& p) { return p->id == entry.first->id; });
    });
  }
}

Task<void> GameProvider::updatePieceMoves() {
  recomputePieceMoves();
  notifyListeners();
  return {};
}

const std::vector<Move>& GameProvider::getMovesOf(const BoardPiecePtr& piece) const {
  static const std::vector<Move> kNone;
  auto it = state_.pieceMoves.find(piece);
  return it == state_.pieceMoves.end() ? kNone : it->second;
}

std::vector<Coord> GameProvider::getPiecePlacementCoords() const {
  std::vector<Coord> coords;
  for (const auto& piece : state_.board.pieces) {
    for (const Move& m : getMovesOf(piece)) {
      if (m.targetType != MoveTargetType::blank) continue;
      if (!isKind<SpawnEffectData>(*m.effect.data)) continue;
      if (std::find(coords.begin(), coords.end(), m.coord) == coords.end())
        coords.push_back(m.coord);
    }
  }
  return coords;
}

// --- checks ---------------------------------------------------------------

bool GameProvider::canBuyPiece(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(Shop::kSlots)) return false;
  const auto& piece = state_.shop.slots[static_cast<std::size_t>(slot)];
  if (!piece) return false;
  const auto* kind = dynamic_cast<const PlayerPieceData*>(piece->data.get());
  return kind && state_.pawns >= kind->cost;
}

bool GameProvider::canPlacePiece(Coord coord, const PiecePtr& piece) const {
  if (!piece || !state_.canPlace) return false;
  if (anyAtCoord(state_.board.pieces, coord)) return false;
  if (!firstKing(state_.board.pieces)) return false;
  auto placements = getPiecePlacementCoords();
  if (std::find(placements.begin(), placements.end(), coord) == placements.end()) return false;
  switch (piece->place()) {
    case Piece::Place::shop:
      return canBuyPiece(std::static_pointer_cast<ShopPiece>(piece)->slot);
    case Piece::Place::inventory:
      return true;
    default:
      return false;
  }
}

bool GameProvider::canAddPieceToInventory(int slot, const PiecePtr& piece) const {
  if (!piece || slot < 0 || slot >= static_cast<int>(Inventory::kSlots)) return false;
  if (const auto& occupant = state_.inventory.slots[static_cast<std::size_t>(slot)]) {
    const auto* kind = dynamic_cast<const PlayerPieceData*>(occupant->data.get());
    if (!occupant->data->sameKind(*piece->data) || !kind || !kind->upgrade) return false;
  }
  switch (piece->place()) {
    case Piece::Place::shop:
      return canBuyPiece(std::static_pointer_cast<ShopPiece>(piece)->slot);
    case Piece::Place::inventory:
      return std::static_pointer_cast<InventoryPiece>(piece)->slot != slot;
    default:
      return false;
  }
}

bool GameProvider::canUpgradeShop() const {
  return !state_.shop.maxLevel() && state_.pawns >= state_.shop.upgradePrice();
}

bool GameProvider::canUpgradeInventory() const {
  return !state_.inventory.maxLevel() && state_.pawns >= state_.inventory.upgradePrice();
}

std::vector<Coord> GameProvider::kingMoveCoords() const {
  std::vector<Coord> coords;
  if (!state_.canPlace || !state_.canMoveKing) return coords;
  auto king = firstKing(state_.board.pieces);
  if (!king) return coords;
  for (const Move& m : getMovesOf(king)) {
    if (m.targetType != MoveTargetType::blank) continue;
    if (!isKind<MovementEffectData>(*m.effect.data)) continue;
    if (std::find(coords.begin(), coords.end(), m.coord) == coords.end()) coords.push_back(m.coord);
  }
  return coords;
}

bool GameProvider::canMoveKing(Coord coord) const {
  const auto coords = kingMoveCoords();
  return std::find(coords.begin(), coords.end(), coord) != coords.end();
}

bool GameProvider::canBeginTurn() const {
  return state_.canPlace && meta_ && meta_->state() == GameMetaState::idle;
}

// --- commands -------------------------------------------------------------

Task<void> GameProvider::placePiece(Coord coord, PiecePtr piece) {
  if (!canPlacePiece(coord, piece))
    throw std::logic_error("Cannot place piece on " + coord.toString());
  spawn(dispatch(makeEvent<BoardPlacePieceEvent>(piece, coord)), kLogSource);
  co_return;
}

Task<void> GameProvider::addPieceToInventory(int slot, PiecePtr piece) {
  if (!canAddPieceToInventory(slot, piece)) {
    throw std::logic_error("Cannot add piece to inventory slot " + std::to_string(slot));
  }
  spawn(dispatch(makeEvent<InventoryPlacePieceEvent>(piece, slot)), kLogSource);
  co_return;
}

Task<void> GameProvider::moveKing(Coord coord) {
  auto king = firstKing(state_.board.pieces);
  if (!king) throw std::logic_error("Cannot move the king: there is no king on the board");
  if (!canMoveKing(coord)) throw std::logic_error("Cannot move the king to " + coord.toString());
  spawn(dispatch(makeEvent<BoardMovePieceEvent>(king, coord)), kLogSource);
  state_.canMoveKing = false;
  co_return;
}

Task<void> GameProvider::upgradeShop() {
  if (!canUpgradeShop()) throw std::logic_error("Cannot upgrade the shop");
  spawn(dispatch(makeEvent<UpgradeShopEvent>()), kLogSource);
  co_return;
}

Task<void> GameProvider::upgradeInventory() {
  if (!canUpgradeInventory()) throw std::logic_error("Cannot upgrade the inventory");
  spawn(dispatch(makeEvent<UpgradeInventoryEvent>()), kLogSource);
  co_return;
}

Task<void> GameProvider::rerollShop() {
  if (!canRerollShop()) throw std::logic_error("Cannot reroll the shop");
  spawn(dispatch(makeEvent<RerollShopEvent>()), kLogSource);
  co_return;
}

Task<void> GameProvider::beginTurn() {
  if (!canBeginTurn()) throw std::logic_error("Cannot begin a turn now");
  co_await dispatch(makeEvent<BeginTurnEvent>());
}

// --- pipeline host --------------------------------------------------------

void GameProvider::setRunning(bool running) {
  if (!meta_) return;
  if (running)
    meta_->markRunning();
  else
    meta_->markIdle();
}

Task<void> GameProvider::recordRoundEvent(const EventPtr& event) {
  if (event->kind() == EventKind::EndTurnEvent) endingTurnIndex_ = state_.turnIndex;
  return achievements().addRoundGameEvent(event);
}

Task<void> GameProvider::handleOwnEvent(const EventPtr& event) {
  if (afterEventHandled) afterEventHandled(event);
  return handleEvent(event, noContext_);
}

// --- reactions ------------------------------------------------------------

Task<void> GameProvider::handleBeginTurnEvent(std::shared_ptr<BeginTurnEvent>, NoContext&) {
  spawn(audio().playTrumpet(), kLogSource);
  co_await updatePieceMoves();
}

Task<void> GameProvider::handleTurnEvent(std::shared_ptr<TurnEvent>, NoContext&) {
  // The queue is read again before every step: pieces die and arrive mid-turn.
  for (std::size_t n = 0; n < state_.turnOrder.size(); ++n) {
    co_await dispatch(makeEvent<ExecuteNextPieceTurnEvent>());
  }
  co_await dispatch(makeEvent<EndTurnEvent>());
}

Task<void> GameProvider::handleExecuteNextPieceTurnEvent(std::shared_ptr<ExecuteNextPieceTurnEvent>,
                                                         NoContext&) {
  for (const auto& piece : state_.turnOrder) {
    if (!piece->hasActed) {
      co_await dispatch(makeEvent<ExecutePieceTurnEvent>(piece));
      co_return;
    }
  }
}

Task<void> GameProvider::handleExecutePieceTurnEvent(std::shared_ptr<ExecutePieceTurnEvent> e,
                                                     NoContext&) {
  const auto& piece = e->piece;
  if (piece->active) {
    co_await SleepAwaiter{scheduler_, kPieceStepPauseMs};
    if (piece->isPlayer() && !isKing(*piece) && !piece->data->moves.empty()) {
      co_await statistics().incrementPieceUsage(piece->data->name);
    }
    co_await SleepAwaiter{scheduler_, kPieceStepPauseMs};
  }
  co_await updatePieceMoves();
}

Task<void> GameProvider::handleEndTurnEvent(std::shared_ptr<EndTurnEvent>, NoContext&) {
  const int endedTurn = endingTurnIndex_;
  co_await SleepAwaiter{scheduler_, kEndTurnPauseMs};
  co_await updatePieceMoves();
  if (!firstKing(state_.board.pieces)) {
    spawn(dispatch(makeEvent<GameLoseEvent>()), kLogSource);
    co_return;
  }
  co_await statistics().incrementTurnsSurvived();
  const bool finalTurn = dynamic_cast<const FinalTurnData*>(
                             state_.turns[static_cast<std::size_t>(endedTurn)].get()) != nullptr;
  if (finalTurn && !firstBoss(state_.board.pieces))
    spawn(dispatch(makeEvent<GameWinEvent>()), kLogSource);
}

Task<void> GameProvider::handleGameWinEvent(std::shared_ptr<GameWinEvent>, NoContext&) {
  co_await meta().win();
}

Task<void> GameProvider::handleGameLoseEvent(std::shared_ptr<GameLoseEvent>, NoContext&) {
  co_await meta().lose();
}

Task<void> GameProvider::handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent> e, NoContext&) {
  spawn(audio().playCoins(), kLogSource);
  co_await statistics().incrementPawnsSpent(e->amount);
}

Task<void> GameProvider::handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> e, NoContext&) {
  spawn(audio().playCoins(), kLogSource);
  co_await statistics().incrementPawnsGained(e->amount);
}

Task<void> GameProvider::handleBuyPieceEvent(std::shared_ptr<BuyPieceEvent>, NoContext&) {
  co_await statistics().incrementPiecesBought();
}

Task<void> GameProvider::handleInventoryPlacePieceEvent(std::shared_ptr<InventoryPlacePieceEvent>,
                                                        NoContext&) {
  spawn(audio().playTap(), kLogSource);
  return {};
}

Task<void> GameProvider::handleBoardPlacePieceEvent(std::shared_ptr<BoardPlacePieceEvent>,
                                                    NoContext&) {
  spawn(audio().playTap(), kLogSource);
  return {};
}

Task<void> GameProvider::handleBoardAddPieceEvent(std::shared_ptr<BoardAddPieceEvent> e,
                                                  NoContext&) {
  const auto& piece = e->piece;
  if (piece->isPlayer() && !isKing(*piece))
    co_await statistics().incrementPieceUsage(piece->data->name);
  co_await updatePieceMoves();
  co_await dispatch(makeEvent<InstantBoardPieceEvent>(piece));
}

Task<void> GameProvider::handleBoardRemovePieceEvent(std::shared_ptr<BoardRemovePieceEvent>,
                                                     NoContext&) {
  co_await updatePieceMoves();
}

Task<void> GameProvider::handleBoardMovePieceEvent(std::shared_ptr<BoardMovePieceEvent>,
                                                   NoContext&) {
  spawn(audio().playTap(), kLogSource);
  co_await updatePieceMoves();
}

Task<void> GameProvider::handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> e, NoContext&) {
  spawn(audio().playHit(), kLogSource);
  if (!e->target->isPlayer())
    spawn(statistics().incrementDamageDealt(e->damage), kLogSource);
  else
    spawn(statistics().incrementDamageTaken(e->damage), kLogSource);
  if (e->target->hp < 1) co_await dispatch(makeEvent<KillPieceEvent>(e->source, e->target));
}

Task<void> GameProvider::handleKillPieceEvent(std::shared_ptr<KillPieceEvent> e, NoContext&) {
  spawn(audio().playTap(), kLogSource);
  if (!e->piece->isPlayer())
    co_await statistics().incrementPiecesKilled();
  else
    co_await statistics().incrementPiecesLost();
}

Task<void> GameProvider::handleShieldPieceEvent(std::shared_ptr<ShieldPieceEvent>, NoContext&) {
  spawn(audio().playMetal(), kLogSource);
  return {};
}

Task<void> GameProvider::handleAddEffectEvent(std::shared_ptr<AddEffectEvent> e, NoContext&) {
  if (e->source && e->source->isPlayer())
    spawn(statistics().incrementEffectUsage(e->data->name), kLogSource);
  if (e->data->persistent) spawn(audio().playPop(), kLogSource);
  if (auto applied = firstDataType(e->target->effects, *e->data)) {
    co_await dispatch(makeEvent<InstantEffectEvent>(e->source, e->target, applied));
  }
  if (auto still = firstDataType(e->target->effects, *e->data)) {
    co_await dispatch(makeEvent<UpdateEffectEvent>(still));
  }
}

Task<void> GameProvider::handleIncrementEffectStrengthEvent(
    std::shared_ptr<IncrementEffectStrengthEvent> e, NoContext&) {
  co_await dispatch(makeEvent<UpdateEffectEvent>(e->effect));
}

Task<void> GameProvider::handleDecrementEffectStrengthEvent(
    std::shared_ptr<DecrementEffectStrengthEvent> e, NoContext&) {
  if (e->effect->strength > 0)
    co_await dispatch(makeEvent<UpdateEffectEvent>(e->effect));
  else
    co_await dispatch(makeEvent<RemoveEffectEvent>(e->effect));
}

Task<void> GameProvider::handleRemoveEffectEvent(std::shared_ptr<RemoveEffectEvent> e, NoContext&) {
  if (e->effect->data->persistent) spawn(audio().playPop(), kLogSource);
  return {};
}

}  // namespace morvane
