#include "providers/game_provider.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "async/spawn.h"
#include "data/effects/movement_effect_data.h"
#include "data/effects/spawn_effect_data.h"
#include "data/pieces/king_and_boss.h"
#include "data/round_start.h"
#include "data/turns/turn_data.h"
#include "models/piece_search.h"
#include "ports/scheduler.h"
#include "ports/virtual_scheduler.h"
#include "providers/achievements_provider.h"
#include "providers/command_replay.h"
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
      state_(newGameState()),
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

AudioService& GameProvider::audio() const {
  return silent_ ? AudioService::silent() : AudioService::instance();
}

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
  recomputePieceMoves();
  notifyListeners();
  co_await dispatch(makeEvent<RollShopEvent>());
  statistics().clearRoundStatistics();
  meta().begin();
}

// --- moves ----------------------------------------------------------------

void GameProvider::recomputePieceMoves() {
  // A piece's moves depend only on its kind, its tile, and which side (if any)
  // holds each tile its pattern reaches. Most recomputations follow events that
  // moved nothing (a heal, a step without a walk), and the others change a tile
  // or two, so only the pieces that moved or changed kind, and those whose
  // pattern reaches a tile whose holder changed side, are worked out again.
  const auto& pieces = state_.board.pieces;
  auto& map = state_.pieceMoves;
  // Most calls find the layout as it was: that is checked in place, without
  // building anything. Otherwise the leading pieces that stand as they stood
  // (all before the one that moved, arrived or left) keep their entries as
  // they are, and the work starts after them.
  const std::size_t count = pieces.size();
  const std::size_t common = std::min(count, movesLayout_.size());
  std::size_t same = 0;
  for (; same < common; ++same) {
    const LayoutEntry& was = movesLayout_[same];
    const BoardPiece& piece = *pieces[same];
    if (!(was.id == piece.id && was.coord == piece.coord && was.kind == piece.data.get())) break;
  }
  movesLayoutVersion_ = state_.board.layoutVersion();
  if (same == count && movesLayout_.size() == count && map.size() == count) return;
  layoutScratch_.assign(movesLayout_.begin(),
                        movesLayout_.begin() + static_cast<std::ptrdiff_t>(same));
  for (std::size_t i = same; i < count; ++i) {
    const auto& piece = pieces[i];
    layoutScratch_.push_back({piece->id, piece->coord, piece->data.get(), piece->isPlayer()});
  }

  // Pair each piece after the leading ones with its previous entry; note the
  // tiles that changed. The pairing lists are kept from `same` on: the leading
  // pieces are their own entries.
  changedTiles_.clear();
  const std::size_t oldCount = movesLayout_.size();
  pairedScratch_.assign(count - same, kUnpaired);
  auto& oldMatched = matchedScratch_;
  oldMatched.assign(oldCount - same, 0);
  // A piece that arrived or left shifts every later one by a place, so each
  // piece is looked for first where the previous one was found (shifted), then
  // at its own index, and only then in the whole list: a change costs one scan,
  // not one per later piece. Ids are unique on the board, so the entry found
  // is the only one, and none of the leading entries.
  std::size_t shift = 0;  // previous entry's index minus its piece's, modulo 2^64
  auto holds = [&](std::size_t k, const Uuid& id) {
    return k >= same && k < oldCount && movesLayout_[k].id == id;
  };
  for (std::size_t i = same; i < count; ++i) {
    const LayoutEntry& now = layoutScratch_[i];
    std::size_t j = holds(i + shift, now.id) ? i + shift : holds(i, now.id) ? i : kUnpaired;
    for (std::size_t k = same; j == kUnpaired && k < oldCount; ++k) {
      if (movesLayout_[k].id == now.id) j = k;
    }
    if (j != kUnpaired) {
      shift = j - i;
      oldMatched[j - same] = 1;
      if (movesLayout_[j] == now) {
        pairedScratch_[i - same] = j;
        continue;
      }
      changedTiles_.push_back(movesLayout_[j].coord);
    }
    changedTiles_.push_back(now.coord);
  }
  for (std::size_t j = same; j < oldCount; ++j) {
    if (!oldMatched[j - same]) changedTiles_.push_back(movesLayout_[j].coord);
  }
  // A tile whose holder left and another of the same side arrived still
  // changes no move; any other difference does.
  auto sideAt = [](const std::vector<LayoutEntry>& layout, Coord c) {
    for (const auto& e : layout) {
      if (e.coord == c) return e.player ? 1 : 2;
    }
    return 0;
  };
  std::erase_if(changedTiles_,
                [&](Coord c) { return sideAt(movesLayout_, c) == sideAt(layoutScratch_, c); });
  std::swap(movesLayout_, layoutScratch_);

  // Each piece's reach (the box around every tile its pattern names) rules
  // most pieces out at once; only a box holding a changed tile is searched.
  // The leading pieces keep their boxes and lists where they are; the others'
  // previous ones are set aside first, since a piece that arrived shifts the
  // later ones a place on.
  reachScratch_.assign(reach_.begin() + static_cast<std::ptrdiff_t>(same), reach_.end());
  movesOfScratch_.assign(movesOf_.begin() + static_cast<std::ptrdiff_t>(same), movesOf_.end());
  reach_.resize(count);
  movesOf_.resize(count);
  std::optional<Occupancy> occupancy;
  auto refreshThrough = [&](const BoardPiece& piece, const Reach& reach, std::vector<Move>& moves) {
    // It stands as it stood: only its chains through a changed tile are
    // classified again, and only when its box holds one.
    if (std::any_of(changedTiles_.begin(), changedTiles_.end(),
                    [&](Coord c) { return reach.contains(c); })) {
      GameService::instance().refreshChainsThrough(occupancy, state_.board, *piece.data,
                                                   ChainIndex::of(piece.data), piece.coord,
                                                   changedTiles_, moves);
    }
  };
  if (!changedTiles_.empty()) {
    for (std::size_t i = 0; i < same; ++i) refreshThrough(*pieces[i], reach_[i], *movesOf_[i]);
  }
  for (std::size_t i = same; i < count; ++i) {
    const auto& piece = pieces[i];
    const std::size_t j = pairedScratch_[i - same];
    // A paired piece's list is where it was (map nodes never move); only a new
    // piece is looked up.
    bool stale = j == kUnpaired;
    std::vector<Move>* list = stale ? nullptr : movesOfScratch_[j - same];
    if (!list) {
      auto [entry, added] = map.try_emplace(piece);
      list = &entry->second;
      stale = stale || added;
    }
    auto& moves = *list;
    movesOf_[i] = list;
    if (!stale) {
      reach_[i] = reachScratch_[j - same];
      refreshThrough(*piece, reach_[i], moves);
      continue;
    }
    if (!occupancy) occupancy.emplace(state_.board);
    GameService::instance().refreshPieceMoves(*occupancy, *piece->data, piece->coord, moves);
    // Every step names a tile whoever holds it, so a piece that stands as it
    // stood (only a tile it reaches changed hands) keeps its box.
    if (j != kUnpaired) {
      reach_[i] = reachScratch_[j - same];
      continue;
    }
    Reach reach{piece->coord, piece->coord};
    for (const Move& m : moves) reach.add(m.coord);
    reach_[i] = reach;
  }
  if (map.size() != pieces.size()) {
    // The pieces that left are the previous entries no piece was paired with
    // (the previous layout is in layoutScratch_ now): their lists go in one
    // pass over the map. Should any other list be left over, every list is
    // checked against the board.
    constexpr std::size_t kFewLeft = 4;
    std::array<Uuid, kFewLeft> left;
    std::size_t leftCount = 0;
    for (std::size_t j = same; j < layoutScratch_.size() && leftCount <= kFewLeft; ++j) {
      if (oldMatched[j - same]) continue;
      if (leftCount < kFewLeft) left[leftCount] = layoutScratch_[j].id;
      ++leftCount;
    }
    if (leftCount <= kFewLeft) {
      const auto leftEnd = left.begin() + static_cast<std::ptrdiff_t>(leftCount);
      std::erase_if(map, [&](const auto& entry) {
        return std::find(left.begin(), leftEnd, entry.first->id) != leftEnd;
      });
    }
  }
  if (map.size() != pieces.size()) {
    std::erase_if(map, [&](const auto& entry) {
      return std::none_of(pieces.begin(), pieces.end(),
                          [&](const BoardPiecePtr& p) { return p->id == entry.first->id; });
    });
  }
}

void GameProvider::updatePieceMoves() {
  recomputePieceMoves();
  notifyListeners();
}

void GameProvider::updatePieceMovesAfterEvent() {
  // Only the handlers change the round's state, and those that change which
  // piece of which kind stands where count it in the board's version; the
  // other events (most of them) leave every move as it was.
  if (state_.board.layoutVersion() != movesLayoutVersion_ ||
      state_.pieceMoves.size() != state_.board.pieces.size())
    recomputePieceMoves();
  notifyListeners();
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

bool GameProvider::isPlacementCoord(Coord coord) const {
  for (const auto& piece : state_.board.pieces) {
    for (const Move& m : getMovesOf(piece)) {
      if (m.coord == coord && m.targetType == MoveTargetType::blank &&
          isKind<SpawnEffectData>(*m.effect.data))
        return true;
    }
  }
  return false;
}

// --- checks ---------------------------------------------------------------

bool GameProvider::canBuyPiece(int slot) const {
  if (closedToPlayer()) return false;
  if (slot < 0 || slot >= static_cast<int>(Shop::kSlots)) return false;
  const auto& piece = state_.shop.slots[static_cast<std::size_t>(slot)];
  if (!piece) return false;
  const auto* kind = dynamic_cast<const PlayerPieceData*>(piece->data.get());
  return kind && state_.pawns >= kind->cost;
}

bool GameProvider::canPlacePiece(Coord coord, const PiecePtr& piece) const {
  if (!piece || !state_.canPlace || closedToPlayer()) return false;
  if (anyAtCoord(state_.board.pieces, coord)) return false;
  if (!firstKing(state_.board.pieces)) return false;
  if (!isPlacementCoord(coord)) return false;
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
  // A locked place is no place, whoever asks: the screen never offers one,
  // but the simulator, hotkeys and tests ask this same check.
  if (!piece || slot < 0 || slot >= state_.inventory.count || closedToPlayer()) return false;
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
  return !closedToPlayer() && !state_.shop.maxLevel() && state_.pawns >= state_.shop.upgradePrice();
}

bool GameProvider::canUpgradeInventory() const {
  return !closedToPlayer() && !state_.inventory.maxLevel() &&
         state_.pawns >= state_.inventory.upgradePrice();
}

std::vector<Coord> GameProvider::kingMoveCoords() const {
  std::vector<Coord> coords;
  if (!state_.canPlace || !state_.canMoveKing || closedToPlayer()) return coords;
  auto king = firstKing(state_.board.pieces);
  if (!king) return coords;
  for (const Move& m : getMovesOf(king)) {
    if (m.targetType != MoveTargetType::blank) continue;
    if (!isKind<MovementEffectData>(*m.effect.data)) continue;
    if (std::find(coords.begin(), coords.end(), m.coord) == coords.end()) coords.push_back(m.coord);
  }
  return coords;
}

bool GameProvider::kingBoxedIn() const {
  // The tiles pieces may be placed on are the free ones beside the king and
  // the flags: none left is the king boxed in, by the placement rule itself.
  return firstKing(state_.board.pieces) && getPiecePlacementCoords().empty();
}

bool GameProvider::canMoveKing(Coord coord) const {
  const auto coords = kingMoveCoords();
  return std::find(coords.begin(), coords.end(), coord) != coords.end();
}

bool GameProvider::canBeginTurn() const {
  return !closedToPlayer() && state_.canPlace && meta_ && meta_->state() == GameMetaState::idle;
}

// --- commands as values ---------------------------------------------------

PiecePtr GameProvider::slotPiece(Command::Bar bar, int slot) const {
  if (slot < 0) return nullptr;
  const auto i = static_cast<std::size_t>(slot);
  if (bar == Command::Bar::shop) return i < Shop::kSlots ? state_.shop.slots[i] : nullptr;
  return i < Inventory::kSlots ? state_.inventory.slots[i] : nullptr;
}

namespace {
std::string notEnoughPawns(const char* what, int price) {
  return "Not enough pawns " + std::string(what) + ": it costs " + std::to_string(price);
}
}  // namespace

std::optional<std::string> GameProvider::purchaseRefusal(int slot) const {
  if (canBuyPiece(slot)) return std::nullopt;
  if (closedToPlayer()) return std::string("A replay cannot be changed");
  const PiecePtr piece = slotPiece(Command::Bar::shop, slot);
  if (!piece) return "Shop slot " + std::to_string(slot) + " is empty";
  const auto* kind = dynamic_cast<const PlayerPieceData*>(piece->data.get());
  if (!kind) return std::string("That piece is not for sale");
  return notEnoughPawns(("to buy the " + kind->name).c_str(), kind->cost);
}

std::optional<std::string> GameProvider::placementRefusal(Coord coord,
                                                          const PiecePtr& piece) const {
  if (canPlacePiece(coord, piece)) return std::nullopt;
  // The check decides; what follows only chooses the words, the ones that
  // tell the player most first: a king boxed in refuses every tile.
  if (closedToPlayer()) return std::string("A replay cannot be changed");
  if (!piece) return std::string("There is no piece to place");
  if (!state_.canPlace) return std::string("The turn is still playing");
  if (!firstKing(state_.board.pieces)) return std::string("There is no king to place beside");
  if (kingBoxedIn()) return std::string(kBoxedInRefusal);
  switch (piece->place()) {
    case Piece::Place::shop:
      if (auto why = purchaseRefusal(std::static_pointer_cast<ShopPiece>(piece)->slot)) return why;
      break;
    case Piece::Place::inventory:
      break;
    default:
      return std::string("Only pieces from the shop or the inventory are placed");
  }
  if (anyAtCoord(state_.board.pieces, coord)) return std::string("That tile is taken");
  if (!isPlacementCoord(coord)) return std::string("Place next to your king or a flag");
  return "The piece cannot be placed on " + coord.toString();
}

std::optional<std::string> GameProvider::refusal(const Command& c) const {
  if (watching_ && !issuingRecorded_) return "A replay cannot be changed";
  if (c.namesSlot() && !commandPiece(c)) {
    return std::string(c.from == Command::Bar::shop ? "Shop" : "Inventory") + " slot " +
           std::to_string(c.slot) + " is empty";
  }
  switch (c.kind) {
    case Command::Kind::placePiece:
      return placementRefusal(c.coord, commandPiece(c));
    case Command::Kind::addPieceToInventory: {
      if (canAddPieceToInventory(c.toSlot, commandPiece(c))) return std::nullopt;
      if (c.from == Command::Bar::shop) {
        if (auto why = purchaseRefusal(c.slot)) return why;
      }
      if (c.toSlot < 0 || c.toSlot >= state_.inventory.count)
        return std::string("That inventory place is locked");
      const auto& occupant = state_.inventory.slots[static_cast<std::size_t>(c.toSlot)];
      if (occupant && !(c.from == Command::Bar::inventory && c.slot == c.toSlot)) {
        if (!occupant->data->sameKind(*commandPiece(c)->data))
          return std::string("Only a piece of the same kind and tier merges there");
        return "That " + occupant->data->name + " is at its highest tier";
      }
      return "The piece cannot be added to inventory slot " + std::to_string(c.toSlot);
    }
    case Command::Kind::moveKing:
      if (canMoveKing(c.coord)) return std::nullopt;
      // The check decides; the flags only choose the words.
      return state_.canPlace && state_.canMoveKing ? "The king cannot move to " + c.coord.toString()
                                                   : std::string("The king cannot move now");
    case Command::Kind::upgradeShop:
      if (canUpgradeShop()) return std::nullopt;
      if (state_.shop.maxLevel()) return std::string("The shop is at its highest level");
      return notEnoughPawns("to upgrade the shop", state_.shop.upgradePrice());
    case Command::Kind::upgradeInventory:
      if (canUpgradeInventory()) return std::nullopt;
      if (state_.inventory.maxLevel()) return std::string("The inventory is at its highest level");
      return notEnoughPawns("to upgrade the inventory", state_.inventory.upgradePrice());
    case Command::Kind::rerollShop:
      if (canRerollShop()) return std::nullopt;
      return notEnoughPawns("to reroll the shop", Shop::kRerollPrice);
    case Command::Kind::beginTurn:
      if (canBeginTurn()) return std::nullopt;
      if (!state_.canPlace) return std::string("The turn is still playing");
      switch (meta_ ? meta_->state() : GameMetaState::initializing) {
        case GameMetaState::initializing:
          return std::string("The round is not ready yet");
        case GameMetaState::running:
          return std::string("Wait until the last command has been carried out");
        case GameMetaState::paused:
          return std::string("The round is paused");
        case GameMetaState::won:
        case GameMetaState::lost:
          return std::string("The round is over");
        case GameMetaState::idle:
          break;
      }
      return std::string("A turn cannot begin now");
  }
  return std::string("Refused");
}

Task<void> GameProvider::issue(Command command) {
  if (commandsInFlight_ > 0) {
    // Checked when its turn comes, against the round as the commands before
    // it leave it; a flood of input waits no further than a few commands.
    if (waiting_.size() < kMaxWaitingCommands) {
      waiting_.push_back({command, commandPiece(command)});
    } else if (commandRefused) {
      commandRefused(command, "Too many commands at once: wait for the last ones to finish");
    }
    return Task<void>();
  }
  Task<void> task;
  if (!start(command, task)) return perform(command);  // refused: throws as it always did
  return task;
}

bool GameProvider::start(const Command& command, Task<void>& task) {
  if (!canIssue(command)) return false;
  // Logged before it runs: beginTurn completes only with its turn, and the
  // commands issued while that turn plays come after it in the log.
  commandLog_.push_back({handledEvents_, waitsEnded(), command});
  // A turn is never taken back, nor what was issued while it played.
  if (command.kind == Command::Kind::beginTurn) {
    turnPlaying_ = true;
    undoFloor_ = commandLog_.size();
    luckDrawn_ = false;
  }
  task = perform(command);
  return true;
}

void GameProvider::startCommand(EventPtr event) {
  ++commandsInFlight_;
  spawn(commandDispatch(*this, std::move(event)), kLogSource);
}

Task<void> GameProvider::commandDispatch(GameProvider& self, EventPtr event) {
  struct InFlight {
    GameProvider& game;
    ~InFlight() { --game.commandsInFlight_; }
  };
  {
    InFlight counted{self};
    co_await self.dispatch(std::move(event));
  }
  self.startWaitingCommands();
  // The dispatch's last word came while the command was still counted in
  // flight: observers that wait for a quiet round (the forecasts, the
  // buttons) hear once more that it is.
  if (self.commandsInFlight_ == 0 && !self.disposed_) self.notifyListeners();
}

void GameProvider::startWaitingCommands() {
  // Each command starts its dispatch at once, so the next one waits again
  // unless the first was refused (or, like beginTurn, is not one that waits).
  while (!waiting_.empty() && commandsInFlight_ == 0 && !disposed_) {
    const Waiting next = waiting_.front();
    waiting_.erase(waiting_.begin());
    if (next.command.namesSlot() && !samePiece(commandPiece(next.command), next.piece)) {
      // A reroll or a purchase before it changed the slot: the piece chosen
      // is gone, and another is not bought in its place.
      if (commandRefused) commandRefused(next.command, "That piece is no longer there");
      continue;
    }
    Task<void> task;
    if (start(next.command, task)) {
      spawn(std::move(task), kLogSource);
    } else if (commandRefused) {
      commandRefused(next.command, refusal(next.command).value_or("Refused"));
    }
  }
}

bool GameProvider::startRecorded(const Command& command) {
  // Tasks start when they are spawned: the command's check and the start of
  // its dispatch run now, inside the opening; the rest of a turn runs later
  // and asks no check.
  issuingRecorded_ = true;
  const bool accepted = commandsInFlight_ == 0 && canIssue(command);
  if (accepted) spawn(issue(command), kLogSource);
  issuingRecorded_ = false;
  return accepted;
}

// --- undo -----------------------------------------------------------------

std::uint64_t GameProvider::rngDraws() {
  return state_.hasRngs() ? state_.roundRng().draws() + state_.turnRng().draws() : 0;
}

GameProvider::UndoBlock GameProvider::undoBlock() const {
  if (watching_) return UndoBlock::watching;
  if (!state_.canPlace || !meta_ || meta_->state() != GameMetaState::idle ||
      pipeline_.runningCount() > 0)
    return UndoBlock::notPlanning;
  if (commandLog_.size() > undoFloor_) return UndoBlock::none;
  return luckDrawn_ ? UndoBlock::luckDrawn : UndoBlock::nothingToUndo;
}

void GameProvider::undoLastCommand(VirtualScheduler& clock) {
  if (!canUndo()) throw std::logic_error("There is no command to undo now");
  std::vector<LoggedCommand> log = commandLog_;
  log.pop_back();
  const std::int64_t seed = *state_.roundRng().seed();
  statistics().discardRoundStatistics();
  resetForReplay();
  playRoundAgain(*this, clock, seed, log);
}

void GameProvider::resetForReplay() {
  if (pipeline_.runningCount() > 0)
    throw std::logic_error("A round cannot be reset while it is running");
  state_ = newGameState();
  movesLayout_.clear();
  movesLayoutVersion_ = kNoLayoutVersion;
  reach_.clear();
  movesOf_.clear();
  commandLog_.clear();
  waiting_.clear();
  handledEvents_ = 0;
  pipeline_.resetWaits();
  endingTurnIndex_ = 0;
  undoFloor_ = 0;
  drawsWhenQuiet_ = 0;
  luckDrawn_ = false;
  runStartedPlanning_ = false;
  turnPlaying_ = false;
}

Task<void> GameProvider::perform(const Command& c) {
  switch (c.kind) {
    case Command::Kind::placePiece:
      return placePiece(c.coord, commandPiece(c));
    case Command::Kind::addPieceToInventory:
      return addPieceToInventory(c.toSlot, commandPiece(c));
    case Command::Kind::moveKing:
      return moveKing(c.coord);
    case Command::Kind::upgradeShop:
      return upgradeShop();
    case Command::Kind::upgradeInventory:
      return upgradeInventory();
    case Command::Kind::rerollShop:
      return rerollShop();
    case Command::Kind::beginTurn:
      return beginTurn();
  }
  throw std::logic_error("Unknown command");
}

// --- commands -------------------------------------------------------------

Task<void> GameProvider::placePiece(Coord coord, PiecePtr piece) {
  if (!canPlacePiece(coord, piece))
    throw std::logic_error("Cannot place piece on " + coord.toString());
  startCommand(makeEvent<BoardPlacePieceEvent>(piece, coord));
  co_return;
}

Task<void> GameProvider::addPieceToInventory(int slot, PiecePtr piece) {
  if (!canAddPieceToInventory(slot, piece)) {
    throw std::logic_error("Cannot add piece to inventory slot " + std::to_string(slot));
  }
  startCommand(makeEvent<InventoryPlacePieceEvent>(piece, slot));
  co_return;
}

Task<void> GameProvider::moveKing(Coord coord) {
  auto king = firstKing(state_.board.pieces);
  if (!king) throw std::logic_error("Cannot move the king: there is no king on the board");
  if (!canMoveKing(coord)) throw std::logic_error("Cannot move the king to " + coord.toString());
  startCommand(makeEvent<BoardMovePieceEvent>(king, coord));
  state_.canMoveKing = false;
  co_return;
}

Task<void> GameProvider::upgradeShop() {
  if (!canUpgradeShop()) throw std::logic_error("Cannot upgrade the shop");
  startCommand(makeEvent<UpgradeShopEvent>());
  co_return;
}

Task<void> GameProvider::upgradeInventory() {
  if (!canUpgradeInventory()) throw std::logic_error("Cannot upgrade the inventory");
  startCommand(makeEvent<UpgradeInventoryEvent>());
  co_return;
}

Task<void> GameProvider::rerollShop() {
  if (!canRerollShop()) throw std::logic_error("Cannot reroll the shop");
  startCommand(makeEvent<RerollShopEvent>());
  co_return;
}

Task<void> GameProvider::beginTurn() {
  if (!canBeginTurn()) throw std::logic_error("Cannot begin a turn now");
  co_await dispatch(makeEvent<BeginTurnEvent>());
}

// --- pipeline host --------------------------------------------------------

void GameProvider::setRunning(bool running) {
  if (running) {
    runStartedPlanning_ = state_.canPlace;
  } else {
    // Quiet again: if what ran drew from the random sources, the commands
    // that started it can no longer be taken back.
    const std::uint64_t draws = rngDraws();
    if (draws != drawsWhenQuiet_) {
      undoFloor_ = commandLog_.size();
      luckDrawn_ = runStartedPlanning_ && state_.canPlace && !commandLog_.empty() &&
                   commandLog_.back().command.kind != Command::Kind::beginTurn;
    }
    drawsWhenQuiet_ = draws;
  }
  if (!meta_) return;
  if (running)
    meta_->markRunning();
  else
    meta_->markIdle();
}

void GameProvider::recordRoundEvent(const EventPtr& event) {
  if (event->kind() == EventKind::EndTurnEvent) endingTurnIndex_ = state_.turnIndex;
  achievements().addRoundGameEvent(event);
}

Task<void> GameProvider::handleOwnEvent(const EventPtr& event) {
  ++handledEvents_;
  if (afterEventHandled) afterEventHandled(event);
  react(*event);
  return followUp(event);
}

// --- reactions ------------------------------------------------------------

void GameProvider::react(const Event& event) {
  switch (event.kind()) {
    case EventKind::BeginTurnEvent:
      spawn(audio().playTrumpet(), kLogSource);
      updatePieceMovesAfterEvent();
      break;
    case EventKind::ExecutePieceTurnEvent:
      // An inactive piece's turn is over at once; an active one's moves are
      // brought up to date when its turn has played (followUp).
      if (!static_cast<const ExecutePieceTurnEvent&>(event).piece->active)
        updatePieceMovesAfterEvent();
      break;
    case EventKind::GameWinEvent:
      meta().win();
      break;
    case EventKind::GameLoseEvent:
      meta().lose();
      break;
    case EventKind::SpendPawnsEvent:
      spawn(audio().playCoins(), kLogSource);
      statistics().incrementPawnsSpent(static_cast<const SpendPawnsEvent&>(event).amount);
      break;
    case EventKind::GainPawnsEvent:
      spawn(audio().playCoins(), kLogSource);
      statistics().incrementPawnsGained(static_cast<const GainPawnsEvent&>(event).amount);
      break;
    case EventKind::BuyPieceEvent:
      statistics().incrementPiecesBought();
      break;
    case EventKind::InventoryPlacePieceEvent:
    case EventKind::BoardPlacePieceEvent:
      spawn(audio().playTap(), kLogSource);
      break;
    case EventKind::BoardAddPieceEvent: {
      const auto& piece = static_cast<const BoardAddPieceEvent&>(event).piece;
      if (piece->isPlayer() && !isKing(*piece)) statistics().incrementPieceUsage(piece->data->name);
      updatePieceMovesAfterEvent();
      break;
    }
    case EventKind::BoardRemovePieceEvent:
      updatePieceMovesAfterEvent();
      break;
    case EventKind::BoardMovePieceEvent:
      spawn(audio().playTap(), kLogSource);
      updatePieceMovesAfterEvent();
      break;
    case EventKind::DamagePieceEvent: {
      const auto& e = static_cast<const DamagePieceEvent&>(event);
      spawn(audio().playHit(), kLogSource);
      if (!e.target->isPlayer())
        statistics().incrementDamageDealt(e.damage);
      else
        statistics().incrementDamageTaken(e.damage);
      break;
    }
    case EventKind::KillPieceEvent:
      spawn(audio().playTap(), kLogSource);
      if (!static_cast<const KillPieceEvent&>(event).piece->isPlayer())
        statistics().incrementPiecesKilled();
      else
        statistics().incrementPiecesLost();
      break;
    case EventKind::ShieldPieceEvent:
      spawn(audio().playMetal(), kLogSource);
      break;
    case EventKind::AddEffectEvent: {
      const auto& e = static_cast<const AddEffectEvent&>(event);
      if (e.source && e.source->isPlayer()) statistics().incrementEffectUsage(e.data->name);
      if (e.data->persistent) spawn(audio().playPop(), kLogSource);
      break;
    }
    case EventKind::RemoveEffectEvent:
      if (static_cast<const RemoveEffectEvent&>(event).effect->data->persistent)
        spawn(audio().playPop(), kLogSource);
      break;
    default:
      break;
  }
}

Task<void> GameProvider::followUp(const EventPtr& event) {
  switch (event->kind()) {
    case EventKind::TurnEvent:
      return runTurn();
    case EventKind::ExecuteNextPieceTurnEvent:
      for (const auto& piece : state_.turnOrder) {
        if (!piece->hasActed) return dispatchAndWait(makeEvent<ExecutePieceTurnEvent>(piece));
      }
      return {};
    case EventKind::ExecutePieceTurnEvent: {
      const auto& piece = std::static_pointer_cast<ExecutePieceTurnEvent>(event)->piece;
      return piece->active ? executePieceTurn(piece) : Task<void>();
    }
    case EventKind::EndTurnEvent:
      return endTurn();
    case EventKind::BoardAddPieceEvent:
      return dispatchAndWait(makeEvent<InstantBoardPieceEvent>(
          std::static_pointer_cast<BoardAddPieceEvent>(event)->piece));
    case EventKind::DamagePieceEvent: {
      const auto& e = std::static_pointer_cast<DamagePieceEvent>(event);
      if (e->target->hp < 1)
        return dispatchAndWait(makeEvent<KillPieceEvent>(e->source, e->target));
      return {};
    }
    case EventKind::AddEffectEvent:
      return afterEffectAdded(std::static_pointer_cast<AddEffectEvent>(event));
    case EventKind::IncrementEffectStrengthEvent:
      return dispatchAndWait(makeEvent<UpdateEffectEvent>(
          std::static_pointer_cast<IncrementEffectStrengthEvent>(event)->effect));
    case EventKind::DecrementEffectStrengthEvent: {
      const auto& effect = std::static_pointer_cast<DecrementEffectStrengthEvent>(event)->effect;
      if (effect->strength > 0) return dispatchAndWait(makeEvent<UpdateEffectEvent>(effect));
      return dispatchAndWait(makeEvent<RemoveEffectEvent>(effect));
    }
    default:
      return {};
  }
}

Task<void> GameProvider::dispatchAndWait(EventPtr event) {
  return pipeline_.dispatchToEnd(std::move(event));
}

Task<void> GameProvider::runTurn() {
  // The queue is read again before every step: pieces die and arrive mid-turn.
  for (std::size_t n = 0; n < state_.turnOrder.size(); ++n) {
    co_await dispatch(makeEvent<ExecuteNextPieceTurnEvent>());
  }
  co_await dispatch(makeEvent<EndTurnEvent>());
}

Task<void> GameProvider::executePieceTurn(BoardPiecePtr piece) {
  co_await pipeline_.pause(kPieceStepPauseMs);
  if (piece->isPlayer() && !isKing(*piece) && !piece->data->moves.empty())
    statistics().incrementPieceUsage(piece->data->name);
  co_await pipeline_.pause(kPieceStepPauseMs);
  updatePieceMovesAfterEvent();
}

Task<void> GameProvider::endTurn() {
  const int endedTurn = endingTurnIndex_;
  turnPlaying_ = false;
  co_await pipeline_.pause(kEndTurnPauseMs);
  updatePieceMovesAfterEvent();
  if (!firstKing(state_.board.pieces)) {
    spawn(dispatch(makeEvent<GameLoseEvent>()), kLogSource);
    co_return;
  }
  statistics().incrementTurnsSurvived();
  if (winsRound(state_, endedTurn)) spawn(dispatch(makeEvent<GameWinEvent>()), kLogSource);
}

bool GameProvider::winsRound(const GameState& state, int endedTurn) {
  const bool finalTurn = dynamic_cast<const FinalTurnData*>(
                             state.turns[static_cast<std::size_t>(endedTurn)].get()) != nullptr;
  return finalTurn && !firstBoss(state.board.pieces);
}

Task<void> GameProvider::afterEffectAdded(std::shared_ptr<AddEffectEvent> e) {
  if (auto applied = firstDataType(e->target->effects, *e->data)) {
    co_await dispatch(makeEvent<InstantEffectEvent>(e->source, e->target, applied));
  }
  if (auto still = firstDataType(e->target->effects, *e->data)) {
    co_await dispatch(makeEvent<UpdateEffectEvent>(still));
  }
}

}  // namespace morvane
