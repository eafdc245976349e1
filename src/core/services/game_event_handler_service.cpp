/*
 * Applies resolved events to the GameState, mostly with one small change for each event. The
 * board, the turn order and the `active` flag are kept in step: adding a piece also queues it, and
 * removing it also takes it out of the queue. In the queue, player pieces stand before enemy
 * pieces, a rule that addToTurnOrder and changeSpeed both keep. Choices such as prices, targets
 * and wave contents arrive inside the events and are not worked out here.
 */
#include "services/game_event_handler_service.h"

#include <algorithm>

#include "data/pieces/player_pieces/player_king_piece_data.h"
#include "models/piece_search.h"

namespace morvane {

GameEventHandlerService& GameEventHandlerService::instance() {
  static GameEventHandlerService service;
  return service;
}

void GameEventHandlerService::handleBeginTurnEvent(const BeginTurnEvent&, GameState& s) {
  s.canPlace = false;
  s.canMoveKing = false;
  // The centre stays put, so adding 2 to the size gives one more tile on each side: a board of
  // size 5 becomes 7.
  if (s.currentTurn().expandsBoard) s.board.size += 2;
}

std::int64_t GameEventHandlerService::pauseBeforeMs(const Event& event) const {
  // The board rests a moment before the turn's end clears shields and flags.
  return event.kind() == EventKind::EndTurnEvent ? kEndTurnPauseMs : 0;
}

void GameEventHandlerService::handleEndTurnEvent(const EndTurnEvent&, GameState& s) {
  s.canPlace = true;
  s.canMoveKing = true;
  s.actingPiece = nullptr;
  // The index stops at the last turn and further endings are counted instead. With 10 turns, index
  // 8 moves to 9; ending turn 9 leaves the index there and raises finalTurnsEnded.
  if (s.turnIndex < static_cast<int>(s.turns.size()) - 1) {
    ++s.turnIndex;
  } else {
    ++s.finalTurnsEnded;
  }
  for (const auto& p : s.board.pieces) {
    p->shield = 0;
    p->hasActed = false;
  }
}

void GameEventHandlerService::handleExecutePieceTurnEvent(const ExecutePieceTurnEvent& e,
                                                          GameState& s) {
  // A piece may have left the board since its turn was planned; then neither the acting piece nor
  // its flag changes.
  if (e.piece->active) {
    s.actingPiece = e.piece;
    e.piece->hasActed = true;
  }
}

void GameEventHandlerService::handleSpendPawnsEvent(const SpendPawnsEvent& e, GameState& s) {
  s.pawns -= e.amount;
}

void GameEventHandlerService::handleGainPawnsEvent(const GainPawnsEvent& e, GameState& s) {
  s.pawns += e.amount;
}

void GameEventHandlerService::handleBuyPieceEvent(const BuyPieceEvent& e, GameState& s) {
  // The slot is emptied rather than erased, so the other pieces keep their slot numbers. A slot
  // out of range makes at() throw.
  s.shop.slots.at(static_cast<std::size_t>(e.piece->slot)) = nullptr;
}

void GameEventHandlerService::handleFillShopEvent(const FillShopEvent& e, GameState& s) {
  s.shop.fill(e.pieces);
}

void GameEventHandlerService::handleUpgradeShopEvent(const UpgradeShopEvent&, GameState& s) {
  s.shop.upgrade();
}

void GameEventHandlerService::handleUpgradeInventoryEvent(const UpgradeInventoryEvent&,
                                                          GameState& s) {
  s.inventory.upgrade();
}

void GameEventHandlerService::handleInventoryAddPieceEvent(const InventoryAddPieceEvent& e,
                                                           GameState& s) {
  s.inventory.slots.at(static_cast<std::size_t>(e.piece->slot)) = e.piece;
}

void GameEventHandlerService::handleInventoryRemovePieceEvent(const InventoryRemovePieceEvent& e,
                                                              GameState& s) {
  s.inventory.slots.at(static_cast<std::size_t>(e.piece->slot)) = nullptr;
}

// A queue of P1, P2, E1 becomes P1, P2, P3, E1 when player piece P3 joins, while a new enemy goes
// to the very end.
void GameEventHandlerService::addToTurnOrder(GameState& s, const BoardPiecePtr& piece) {
  auto& order = s.turnOrder;
  if (piece->isPlayer()) {
    // Searching from the back finds the last player piece, and base() of that reverse iterator
    // points one past it. With no player piece it equals begin().
    auto lastPlayer = std::find_if(order.rbegin(), order.rend(),
                                   [](const BoardPiecePtr& p) { return p->isPlayer(); });
    order.insert(lastPlayer.base(), piece);  // right after it, or at the front
  } else {
    order.push_back(piece);
  }
}

void GameEventHandlerService::handleBoardAddPieceEvent(const BoardAddPieceEvent& e, GameState& s) {
  // An occupied tile refuses the newcomer entirely, so it must not enter the turn order either.
  if (anyAtCoord(s.board.pieces, e.piece->coord)) return;
  s.board.addPiece(e.piece);
  addToTurnOrder(s, e.piece);
}

void GameEventHandlerService::handleBoardRemovePieceEvent(const BoardRemovePieceEvent& e,
                                                          GameState& s) {
  const auto& piece = e.piece;
  // A second removal of the same piece stops here, which keeps it from being added to `retired`
  // twice.
  if (!piece->active) return;
  s.board.removePiece(piece);
  auto it = std::find_if(s.turnOrder.begin(), s.turnOrder.end(),
                         [&](const BoardPiecePtr& p) { return p->id == piece->id; });
  if (it != s.turnOrder.end()) s.turnOrder.erase(it);
  piece->active = false;
  s.retired.push_back(piece);
}

void GameEventHandlerService::handleBoardMovePieceEvent(const BoardMovePieceEvent& e,
                                                        GameState& s) {
  const auto& piece = e.piece;
  if (!piece->active) return;
  s.board.movePiece(*piece, e.coord);
  // The king carries the board's centre with him, and his move is used up until handleEndTurnEvent
  // allows it again.
  if (isKind<PlayerKingPieceData>(*piece->data)) {
    s.canMoveKing = false;
    s.board.center = e.coord;
  }
}

// A positive speed moves a piece towards the front, but never across the line between player and
// enemy pieces. In P0, P1, P2, E0, E1 the last player index b is 2. E1 at index 4 with speed 3
// aims for 1 and is clamped to 3, just ahead of E0.
void GameEventHandlerService::changeSpeed(GameState& s, const PiecePtr& piece, int speed) {
  auto& order = s.turnOrder;
  auto it = std::find_if(order.begin(), order.end(),
                         [&](const BoardPiecePtr& p) { return p->id == piece->id; });
  // A piece that left the queue between the resolution and the handling of the
  // effect has no place to move from.
  if (it == order.end()) return;
  const auto len = static_cast<std::int64_t>(order.size());
  const auto i = static_cast<std::int64_t>(it - order.begin());
  // Stays -1 when no player piece is queued, which lets enemies use the whole range from 0.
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
  // The pointer is copied first because erase invalidates `it`. The index j counts positions after
  // the removal, so len - 1 means the end of the shortened list.
  BoardPiecePtr moving = *it;
  order.erase(it);
  order.insert(order.begin() + j, std::move(moving));
}

void GameEventHandlerService::handleChangePieceSpeedEvent(const ChangePieceSpeedEvent& e,
                                                          GameState& s) {
  changeSpeed(s, e.piece, e.speed);
}

// Shield takes the damage first: 5 damage against shield 3 and 10 hp leaves shield 0 and 8 hp. Hit
// points stop at 0, and a piece that reaches 0 is not removed here.
void GameEventHandlerService::applyDamage(Piece& t, int d) {
  int absorbed = std::min(t.shield, d);
  t.shield -= absorbed;
  t.hp = std::max(0, t.hp - (d - absorbed));
}

void GameEventHandlerService::handleDamagePieceEvent(const DamagePieceEvent& e, GameState&) {
  applyDamage(*e.target, e.damage);
}

void GameEventHandlerService::handleHealPieceEvent(const HealPieceEvent& e, GameState&) {
  e.piece->hp = std::min(e.piece->maxHp, e.piece->hp + e.amount);
}

void GameEventHandlerService::handleShieldPieceEvent(const ShieldPieceEvent& e, GameState&) {
  e.piece->shield += e.amount;
}

void GameEventHandlerService::handleIncrementXpEvent(const IncrementXpEvent& e, GameState&) {
  e.piece->xp += 1;
}

void GameEventHandlerService::handleRankUpEvent(const RankUpEvent& e, GameState& s) {
  if (auto* player = dynamic_cast<const PlayerPieceData*>(e.piece->data.get());
      player && player->upgrade) {
    // `player` points into the old kind, which this assignment may release, so it must not be used
    // afterwards. A piece without an upgrade skips the whole block and keeps its xp.
    e.piece->data = player->upgrade;
    e.piece->xp = 0;
    // The piece changes kind without moving, so neither addPiece nor movePiece runs and the board
    // has to be told directly.
    if (e.piece->place() == Piece::Place::board) s.board.layoutChanged();
  }
}

void GameEventHandlerService::handleAddEffectEvent(const AddEffectEvent& e, GameState&) {
  auto& target = *e.target;
  // A target holds one entry for each kind of effect: a repeat is merged into the existing entry
  // instead of being appended.
  auto existing = firstDataType(target.effects, *e.data);
  auto added = std::make_shared<AppliedEffect>(e.data, e.source, e.target, e.strength);
  if (existing) {
    existing->mergeWith(*added);
  } else {
    target.effects.push_back(std::move(added));
  }
}

void GameEventHandlerService::handleIncrementEffectStrengthEvent(
    const IncrementEffectStrengthEvent& e, GameState&) {
  e.effect->strength += 1;
}

void GameEventHandlerService::handleDecrementEffectStrengthEvent(
    const DecrementEffectStrengthEvent& e, GameState&) {
  // An effect worn down to 0 stays in the list until a RemoveEffectEvent takes it out.
  e.effect->strength = std::max(0, e.effect->strength - 1);
}

void GameEventHandlerService::handleRemoveEffectEvent(const RemoveEffectEvent& e, GameState&) {
  auto target = e.effect->target();
  if (!target) return;
  auto& list = target->effects;
  auto it = std::find_if(list.begin(), list.end(), [&](const AppliedEffectPtr& a) {
    // Compares by kind, not by pointer, because merging may have left a different object in the
    // list than the one the event carries.
    return a->data->sameKind(*e.effect->data);
  });
  if (it != list.end()) list.erase(it);
}

}  // namespace morvane
