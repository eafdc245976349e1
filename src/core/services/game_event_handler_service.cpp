#include "services/game_event_handler_service.h"

#include <algorithm>

#include "models/piece_search.h"
#include "ports/scheduler.h"

namespace morvane {

GameEventHandlerService& GameEventHandlerService::instance() {
  static GameEventHandlerService service;
  return service;
}

Task<void> GameEventHandlerService::handleBeginTurnEvent(std::shared_ptr<BeginTurnEvent>,
                                                         GameState& s) {
  s.canPlace = false;
  s.canMoveKing = false;
  if (s.currentTurn().expandsBoard) s.board.size += 2;
  return {};
}

Task<void> GameEventHandlerService::handleEndTurnEvent(std::shared_ptr<EndTurnEvent>,
                                                       GameState& s) {
  co_await sleep(kEndTurnPauseMs);
  s.canPlace = true;
  s.canMoveKing = true;
  s.actingPiece = nullptr;
  if (s.turnIndex < static_cast<int>(s.turns.size()) - 1) ++s.turnIndex;
  for (const auto& p : s.board.pieces) {
    p->shield = 0;
    p->hasActed = false;
  }
}

Task<void> GameEventHandlerService::handleExecutePieceTurnEvent(
    std::shared_ptr<ExecutePieceTurnEvent> e, GameState& s) {
  if (e->piece->active) {
    s.actingPiece = e->piece;
    e->piece->hasActed = true;
  }
  return {};
}

Task<void> GameEventHandlerService::handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent> e,
                                                          GameState& s) {
  s.pawns -= e->amount;
  return {};
}

Task<void> GameEventHandlerService::handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> e,
                                                         GameState& s) {
  s.pawns += e->amount;
  return {};
}

Task<void> GameEventHandlerService::handleBuyPieceEvent(std::shared_ptr<BuyPieceEvent> e,
                                                        GameState& s) {
  s.shop.slots.at(static_cast<std::size_t>(e->piece->slot)) = nullptr;
  return {};
}

Task<void> GameEventHandlerService::handleFillShopEvent(std::shared_ptr<FillShopEvent> e,
                                                        GameState& s) {
  s.shop.fill(e->pieces);
  return {};
}

Task<void> GameEventHandlerService::handleUpgradeShopEvent(std::shared_ptr<UpgradeShopEvent>,
                                                           GameState& s) {
  s.shop.upgrade();
  return {};
}

Task<void> GameEventHandlerService::handleUpgradeInventoryEvent(
    std::shared_ptr<UpgradeInventoryEvent>, GameState& s) {
  s.inventory.upgrade();
  return {};
}

Task<void> GameEventHandlerService::handleInventoryAddPieceEvent(
    std::shared_ptr<InventoryAddPieceEvent> e, GameState& s) {
  s.inventory.slots.at(static_cast<std::size_t>(e->piece->slot)) = e->piece;
  return {};
}

Task<void> GameEventHandlerService::handleInventoryRemovePieceEvent(
    std::shared_ptr<InventoryRemovePieceEvent> e, GameState& s) {
  s.inventory.slots.at(static_cast<std::size_t>(e->piece->slot)) = nullptr;
  return {};
}

void GameEventHandlerService::addToTurnOrder(GameState& s, const BoardPiecePtr& piece) {
  auto& order = s.turnOrder;
  if (piece->isPlayer()) {
    auto lastPlayer = std::find_if(order.rbegin(), order.rend(),
                                   [](const BoardPiecePtr& p) { return p->isPlayer(); });
    order.insert(lastPlayer.base(), piece);  // right after it, or at the front
  } else {
    order.push_back(piece);
  }
}

Task<void> GameEventHandlerService::handleBoardAddPieceEvent(std::shared_ptr<BoardAddPieceEvent> e,
                                                             GameState& s) {
  if (anyAtCoord(s.board.pieces, e->piece->coord)) return {};
  s.board.addPiece(e->piece);
  addToTurnOrder(s, e->piece);
  return {};
}

Task<void> GameEventHandlerService::handleBoardRemovePieceEvent(
    std::shared_ptr<BoardRemovePieceEvent> e, GameState& s) {
  const auto& piece = e->piece;
  if (!piece->active) return {};
  s.board.removePiece(piece);
  auto it = std::find_if(s.turnOrder.begin(), s.turnOrder.end(),
                         [&](const BoardPiecePtr& p) { return p->id == piece->id; });
  if (it != s.turnOrder.end()) s.turnOrder.erase(it);
  piece->active = false;
  s.retired.push_back(piece);
  return {};
}

Task<void> GameEventHandlerService::handleBoardMovePieceEvent(
    std::shared_ptr<BoardMovePieceEvent> e, GameState& s) {
  const auto& piece = e->piece;
  if (!piece->active) return {};
  piece->coord = e->coord;
  if (isKind<PlayerKingPieceData>(*piece->data)) {
    s.canMoveKing = false;
    s.board.center = e->coord;
  }
  return {};
}

void GameEventHandlerService::changeSpeed(GameState& s, const PiecePtr& piece, int speed) {
  auto& order = s.turnOrder;
  auto it = std::find_if(order.begin(), order.end(),
                         [&](const BoardPiecePtr& p) { return p->id == piece->id; });
  // A piece that left the queue between the resolution and the handling of the
  // effect has no place to move from.
  if (it == order.end()) return;
  const auto len = static_cast<std::int64_t>(order.size());
  const auto i = static_cast<std::int64_t>(it - order.begin());
  std::int64_t b = -1;
  for (std::int64_t k = 0; k < len; ++k) {
    if (order[static_cast<std::size_t>(k)]->isPlayer()) b = k;
  }
  std::int64_t j = i - speed;
  if (piece->isPlayer()) {
    j = std::clamp<std::int64_t>(j, 0, b);
  } else {
    j = std::clamp<std::int64_t>(j, b + 1, len - 1);
  }
  BoardPiecePtr moving = *it;
  order.erase(it);
  order.insert(order.begin() + j, std::move(moving));
}

Task<void> GameEventHandlerService::handleChangePieceSpeedEvent(
    std::shared_ptr<ChangePieceSpeedEvent> e, GameState& s) {
  changeSpeed(s, e->piece, e->speed);
  return {};
}

void GameEventHandlerService::applyDamage(Piece& t, int d) {
  int absorbed = std::min(t.shield, d);
  t.shield -= absorbed;
  t.hp = std::max(0, t.hp - (d - absorbed));
}

Task<void> GameEventHandlerService::handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> e,
                                                           GameState&) {
  applyDamage(*e->target, e->damage);
  return {};
}

Task<void> GameEventHandlerService::handleHealPieceEvent(std::shared_ptr<HealPieceEvent> e,
                                                         GameState&) {
  e->piece->hp = std::min(e->piece->maxHp, e->piece->hp + e->amount);
  return {};
}

Task<void> GameEventHandlerService::handleShieldPieceEvent(std::shared_ptr<ShieldPieceEvent> e,
                                                           GameState&) {
  e->piece->shield += e->amount;
  return {};
}

Task<void> GameEventHandlerService::handleIncrementXpEvent(std::shared_ptr<IncrementXpEvent> e,
                                                           GameState&) {
  e->piece->xp += 1;
  return {};
}

Task<void> GameEventHandlerService::handleRankUpEvent(std::shared_ptr<RankUpEvent> e, GameState&) {
  if (auto* player = dynamic_cast<const PlayerPieceData*>(e->piece->data.get());
      player && player->upgrade) {
    e->piece->data = player->upgrade;
    e->piece->xp = 0;
  }
  return {};
}

Task<void> GameEventHandlerService::handleAddEffectEvent(std::shared_ptr<AddEffectEvent> e,
                                                         GameState&) {
  auto& target = *e->target;
  auto existing = firstDataType(target.effects, *e->data);
  auto added = std::make_shared<AppliedEffect>(e->data, e->source, e->target, e->strength);
  if (existing) {
    existing->mergeWith(*added);
  } else {
    target.effects.push_back(std::move(added));
  }
  return {};
}

Task<void> GameEventHandlerService::handleIncrementEffectStrengthEvent(
    std::shared_ptr<IncrementEffectStrengthEvent> e, GameState&) {
  e->effect->strength += 1;
  return {};
}

Task<void> GameEventHandlerService::handleDecrementEffectStrengthEvent(
    std::shared_ptr<DecrementEffectStrengthEvent> e, GameState&) {
  e->effect->strength = std::max(0, e->effect->strength - 1);
  return {};
}

Task<void> GameEventHandlerService::handleRemoveEffectEvent(std::shared_ptr<RemoveEffectEvent> e,
                                                            GameState&) {
  auto target = e->effect->target();
  if (!target) return {};
  auto& list = target->effects;
  auto it = std::find_if(list.begin(), list.end(), [&](const AppliedEffectPtr& a) {
    return a->data->sameKind(*e->effect->data);
  });
  if (it != list.end()) list.erase(it);
  return {};
}

}  // namespace morvane
