/*
 * Expands high-level events into smaller ones by attaching pre and post events, and leaves the
 * changes to the handler. Attached events may need resolving in turn: the end of a turn attaches a
 * wave, the wave attaches placements, and each placement attaches a BoardAddPieceEvent. Prices,
 * random draws and targets are fixed here and travel inside the events. The Rng is the one
 * exception to reading only, since drawing from it advances it. The order in which events are
 * attached matters wherever a later one relies on an earlier one.
 */
#include "services/game_event_resolver_service.h"

#include "data/turns/turn_data.h"
#include "models/piece_search.h"
#include "services/enemy_ai_service.h"
#include "services/enemy_wave_service.h"
#include "services/piece_data_service.h"

namespace morvane {

const GameEventResolverService& GameEventResolverService::instance() {
  static const GameEventResolverService service;
  return service;
}

EventPtr GameEventResolverService::resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& e,
                                                         GameState&) const {
  e->addPostEvent(makeEvent<TurnEvent>());
  return e;
}

// Keeps the order of borderCoords, and returns an empty list when the whole border is occupied. An
// ordinary wave then simply has no enemies.
std::vector<Coord> GameEventResolverService::freeBorderCoords(const Board& board) {
  std::vector<Coord> free;
  for (const Coord& c : board.borderCoords()) {
    if (!anyAtCoord(board.pieces, c)) free.push_back(c);
  }
  return free;
}

std::vector<Coord> GameEventResolverService::freeRingOutside(const Board& board) {
  Board ring;  // empty: only its geometry is used
  ring.center = board.center;
  // For a board of size 7 the rings tried have size 9, 11 and so on. The pieces are finite and
  // each ring is new ground, so a free tile is found in the end.
  for (ring.size = board.size + 2;; ring.size += 2) {
    std::vector<Coord> free;
    for (const Coord& c : ring.borderCoords()) {
      if (!anyAtCoord(board.pieces, c)) free.push_back(c);
    }
    if (!free.empty()) return free;
  }
}

EventPtr GameEventResolverService::resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& e,
                                                       GameState& s) const {
  // Read while resolving, because handleEndTurnEvent advances turnIndex; the wave belongs to the
  // turn that is ending.
  const TurnData& turn = s.currentTurn();
  if (auto* wave = dynamic_cast<const WaveTurnData*>(&turn)) {
    // A named list is needed because the wave service takes it by non-const reference and shuffles
    // it.
    auto free = freeBorderCoords(s.board);
    e->addPostEvent(makeEvent<SpawnEnemyWaveEvent>(
        EnemyWaveService::instance().generateEnemyWave(s.turnRng(), free, wave->wavePoints)));
  } else if (dynamic_cast<const BossTurnData*>(&turn)) {
    auto free = freeBorderCoords(s.board);
    if (free.empty()) free = freeRingOutside(s.board);
    e->addPostEvent(makeEvent<SpawnEnemyWaveEvent>(
        EnemyWaveService::instance().generateEnemyBossWave(s.turnRng(), free)));
  }
  // Attached after any wave and for every kind of turn, including one that spawns nothing.
  e->addPostEvents({makeEvent<GainPawnsEvent>(kTurnIncome), makeEvent<RollShopEvent>()});
  return e;
}

EventPtr GameEventResolverService::resolveExecutePieceTurnEvent(
    const std::shared_ptr<ExecutePieceTurnEvent>& e, GameState& s) const {
  const BoardPiecePtr& p = e->piece;
  // A piece that has left the board gets a VoidEvent in place of its turn, so none of its effects
  // are attached.
  if (!p->active) return makeEvent<VoidEvent>();
  static const std::vector<Move> kNoMoves;
  // A piece with no entry is treated as having no moves. The empty list is static so that the
  // reference below can bind to it without a copy.
  auto found = s.pieceMoves.find(p);
  const std::vector<Move>& moves = found != s.pieceMoves.end() ? found->second : kNoMoves;
  const bool player = p->isPlayer();
  std::optional<Coord> destination;
  if (!player) destination = EnemyAiService::instance().getPreferredMoveCoord(s.board, moves);
  bool anyValid = false;
  for (const Move& m : moves) {
    if (m.targetType != MoveTargetType::valid) continue;
    anyValid = true;
    const EffectData& kind = *m.effect.data;
    // Allies and opponents are relative to the acting piece, so they are translated into fixed
    // sides here. For an enemy whose effect touches opponents only, toPlayers is true and
    // toEnemies is false.
    bool toPlayers = player ? kind.affectsAllies : kind.affectsOpponents;
    bool toEnemies = player ? kind.affectsOpponents : kind.affectsAllies;
    e->addPostEvent(makeEvent<AddEffectAtCoordEvent>(m.effect.data, p, m.coord, m.effect.strength,
                                                     toPlayers, toEnemies));
  }
  // Walking is the fallback when no move has a valid target. Only enemies have a destination, so a
  // player piece never walks from here.
  if (!anyValid && destination) e->addPostEvent(makeEvent<BoardMovePieceEvent>(p, *destination));
  return e;
}

EventPtr GameEventResolverService::resolveAddEffectAtCoordEvent(
    const std::shared_ptr<AddEffectAtCoordEvent>& e, GameState& s) const {
  // The target is looked up by tile when this event is resolved, not when the move was planned, so
  // whoever stands there now is hit. An empty tile or an excluded side leaves the event without a
  // follow-up.
  auto target = firstAtCoord(s.board.pieces, e->coord);
  if (!target) return e;
  if (target->isPlayer() ? !e->affectsPlayerPieces : !e->affectsEnemyPieces) return e;
  e->addPostEvent(makeEvent<AddEffectEvent>(e->data, e->source, target, e->strength));
  return e;
}

EventPtr GameEventResolverService::resolveDamagePieceAtCoordEvent(
    const std::shared_ptr<DamagePieceAtCoordEvent>& e, GameState& s) const {
  auto target = firstAtCoord(s.board.pieces, e->coord);
  if (!target || target->isPlayer()) return e;
  // The damage has no source piece, hence the null. Player pieces were filtered out above, so only
  // enemies can be hurt this way.
  e->addPostEvent(makeEvent<DamagePieceEvent>(nullptr, target, e->damage, true));
  return e;
}

EventPtr GameEventResolverService::resolveBuyPieceEvent(const std::shared_ptr<BuyPieceEvent>& e,
                                                        GameState&) const {
  const auto* kind = dynamic_cast<const PlayerPieceData*>(e->piece->data.get());
  e->addPostEvent(makeEvent<SpendPawnsEvent>(kind ? kind->cost : 0));
  return e;
}

EventPtr GameEventResolverService::resolveRollShopEvent(const std::shared_ptr<RollShopEvent>& e,
                                                        GameState& s) const {
  std::vector<ShopPiecePtr> roll;
  roll.reserve(static_cast<std::size_t>(s.shop.count));
  Rng& rng = s.turnRng();
  const auto& catalogue = PieceDataService::instance();
  // Slot 0 always gets the special piece and the others get line pieces: a count of 5 means one
  // special and four line pieces.
  roll.push_back(std::make_shared<ShopPiece>(catalogue.drawShopSpecialPiece(rng), 0));
  for (int slot = 1; slot < s.shop.count; ++slot) {
    roll.push_back(std::make_shared<ShopPiece>(catalogue.drawShopLinePiece(rng), slot));
  }
  // The drawn pieces travel inside the event, so the handler fills the shop without touching the
  // Rng.
  e->addPreEvent(makeEvent<FillShopEvent>(std::move(roll)));
  return e;
}

EventPtr GameEventResolverService::resolveRerollShopEvent(const std::shared_ptr<RerollShopEvent>& e,
                                                          GameState&) const {
  // The nested RollShopEvent does the drawing, so a reroll follows the same slot rules as the
  // regular roll.
  e->addPreEvents({makeEvent<SpendPawnsEvent>(Shop::kRerollPrice), makeEvent<RollShopEvent>()});
  return e;
}

EventPtr GameEventResolverService::resolveUpgradeShopEvent(
    const std::shared_ptr<UpgradeShopEvent>& e, GameState& s) const {
  // The price is taken now, from the shop as it stands before the handler calls upgrade(), and
  // stays fixed in the event.
  e->addPostEvent(makeEvent<SpendPawnsEvent>(s.shop.upgradePrice()));
  return e;
}

EventPtr GameEventResolverService::resolveUpgradeInventoryEvent(
    const std::shared_ptr<UpgradeInventoryEvent>& e, GameState& s) const {
  e->addPostEvent(makeEvent<SpendPawnsEvent>(s.inventory.upgradePrice()));
  return e;
}

namespace {
// A placed piece leaves its origin: a shop piece is bought, an inventory piece
// taken out of its slot.
void attachDeparture(Event& e, const PiecePtr& placed) {
  // The static casts below rely on place() matching the object's real class. A piece from neither
  // place, such as a spawned enemy, gets no departure event.
  if (placed->place() == Piece::Place::shop) {
    e.addPostEvent(makeEvent<BuyPieceEvent>(std::static_pointer_cast<ShopPiece>(placed)));
  } else if (placed->place() == Piece::Place::inventory) {
    e.addPostEvent(
        makeEvent<InventoryRemovePieceEvent>(std::static_pointer_cast<InventoryPiece>(placed)));
  }
}
}  // namespace

EventPtr GameEventResolverService::resolveBoardPlacePieceEvent(
    const std::shared_ptr<BoardPlacePieceEvent>& e, GameState&) const {
  // The departure is attached before the arrival, so the piece is out of its old slot when it is
  // added to the board.
  attachDeparture(*e, e->piece);
  e->addPostEvent(makeEvent<BoardAddPieceEvent>(e->boardPiece));
  return e;
}

EventPtr GameEventResolverService::resolveInventoryPlacePieceEvent(
    const std::shared_ptr<InventoryPlacePieceEvent>& e, GameState& s) const {
  attachDeparture(*e, e->piece);
  // An empty slot receives the piece itself. An occupied one keeps its occupant, which absorbs the
  // incoming piece as xp.
  const auto& occupant = s.inventory.slots.at(static_cast<std::size_t>(e->slot));
  if (!occupant) {
    e->addPostEvent(makeEvent<InventoryAddPieceEvent>(e->inventoryPiece));
  } else {
    e->addPostEvent(makeEvent<InventoryMergePiecesEvent>(occupant, e->piece));
  }
  return e;
}

EventPtr GameEventResolverService::resolveInventoryMergePiecesEvent(
    const std::shared_ptr<InventoryMergePiecesEvent>& e, GameState&) const {
  // The absorbed piece is worth 1 plus the xp it had gathered. If both pieces have 1 xp, the
  // amount is 2 and the total of 3 gives exactly one rank-up.
  e->addPostEvent(makeEvent<AddXpEvent>(e->piece, e->mergedPiece->xp + 1));
  return e;
}

EventPtr GameEventResolverService::resolveAddXpEvent(const std::shared_ptr<AddXpEvent>& e,
                                                     GameState&) const {
  const int total = e->piece->xp + e->amount;
  if (total < kXpPerTier) {
    for (int i = 0; i < e->amount; ++i) e->addPostEvent(makeEvent<IncrementXpEvent>(e->piece));
  } else {
    // Rank-ups come before the remainder because handleRankUpEvent resets xp to 0. With 2 xp and 3
    // more, the total is 5: one rank-up, then two increments, leaving the upgraded piece at 2.
    for (int i = 0; i < total / kXpPerTier; ++i) e->addPostEvent(makeEvent<RankUpEvent>(e->piece));
    for (int i = 0; i < total % kXpPerTier; ++i)
      e->addPostEvent(makeEvent<IncrementXpEvent>(e->piece));
  }
  return e;
}

EventPtr GameEventResolverService::resolveSpawnEnemyWaveEvent(
    const std::shared_ptr<SpawnEnemyWaveEvent>& e, GameState&) const {
  // Every enemy goes through the ordinary placement event, on the tile the wave service gave it.
  for (const auto& piece : e->pieces)
    e->addPostEvent(makeEvent<BoardPlacePieceEvent>(piece, piece->coord));
  return e;
}

EventPtr GameEventResolverService::resolveRecallPieceEvent(
    const std::shared_ptr<RecallPieceEvent>& e, GameState& s) const {
  e->addPostEvent(makeEvent<BoardRemovePieceEvent>(e->piece));
  const auto& slots = s.inventory.slots;
  // The first empty slot gets a new InventoryPiece built from the kind and slot alone, so hit
  // points, xp and effects are not handed over. With no empty slot, only the removal is attached.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) {
      e->addPostEvent(makeEvent<InventoryAddPieceEvent>(
          std::make_shared<InventoryPiece>(e->piece->data, static_cast<int>(i))));
      break;
    }
  }
  return e;
}

EventPtr GameEventResolverService::resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& e,
                                                         GameState&) const {
  const PiecePtr& victim = e->piece;
  // The reward depends on the victim's kind, not on who killed it, and is attached ahead of the
  // removal.
  if (const auto* enemy = dynamic_cast<const EnemyPieceData*>(victim->data.get())) {
    e->addPreEvent(makeEvent<GainPawnsEvent>(enemy->pawnReward));
  }
  // A victim is taken out of the container it stands in; one that is in neither the board nor the
  // inventory gets no removal event.
  if (victim->place() == Piece::Place::board) {
    e->addPreEvent(makeEvent<BoardRemovePieceEvent>(std::static_pointer_cast<BoardPiece>(victim)));
  } else if (victim->place() == Piece::Place::inventory) {
    e->addPreEvent(
        makeEvent<InventoryRemovePieceEvent>(std::static_pointer_cast<InventoryPiece>(victim)));
  }
  return e;
}

}  // namespace morvane
