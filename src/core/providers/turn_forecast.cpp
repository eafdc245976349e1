#include "providers/turn_forecast.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>

#include "data/pieces/king_and_boss.h"
#include "models/events.h"
#include "models/piece_search.h"
#include "ports/virtual_scheduler.h"
#include "providers/achievements_provider.h"
#include "providers/game_meta_provider.h"
#include "providers/game_provider.h"
#include "providers/round_copy.h"
#include "providers/round_runner.h"
#include "providers/statistics_provider.h"
#include "services/forecast.h"
#include "services/game_event_handler_service.h"
#include "utils/logger.h"

namespace morvane {

// The pointer leads into `pieces`, so it holds only while that vector is unchanged. A planned
// piece's id belongs to one copy, so looking it up in another forecast gives null.
const PieceForecast* TurnForecast::find(const Uuid& id) const {
  for (const auto& p : pieces) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

const PieceForecast* TurnForecast::at(Coord from) const {
  for (const auto& p : pieces) {
    // An arrived piece's `from` is only where it was first seen, which may be the starting tile of
    // another piece, so arrivals are passed over.
    if (p.from == from && !p.arrived) return &p;
  }
  return nullptr;
}

const PieceForecast* TurnForecast::king() const {
  for (const auto& p : pieces) {
    if (p.king) return &p;
  }
  return nullptr;
}

// Gives the first planned piece in board order, even if the plan placed several; null when there
// is none or the turn was not played.
const PieceForecast* TurnForecast::planned() const {
  for (const auto& p : pieces) {
    if (p.planned) return &p;
  }
  return nullptr;
}

namespace {

// A round of its own, on its own clock and with keepers of its own, so that it
// counts nothing of the real round's and makes no sound.
struct Copy {
  QuietLog quiet;
  VirtualScheduler clock;
  // Declared before the providers, so it is in place while they are built and is taken down only
  // after they are gone.
  ScopedScheduler scope{clock};
  StatisticsProvider statistics;
  AchievementsProvider achievements;
  GameMetaProvider meta;
  GameProvider game;

  Copy() {
    meta.update(&achievements, &statistics);
    game.update(&meta, &achievements, &statistics);
    game.setSilent(true);
    game.gameState().setRoundRng(Rng::sealed());
    game.gameState().setTurnRng(Rng::sealed());
  }
  ~Copy() {
    // The game was handed the meta provider, so it is disposed first.
    game.dispose();
    meta.dispose();
  }

  // Runs the task and everything it started, up to where the round would
  // first have drawn from its luck.
  void run(Task<void> task) {
    try {
      // Reaching a sealed draw counts as a normal end: the state stays as it was at that point and
      // is read from there. Other exceptions pass through to the callers of play().
      runToEnd(clock, std::move(task));
    } catch (const Rng::Sealed&) {
    }
  }
};

template <class T>
void addOnce(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Merges by kind, keeping the first effect's pointer: strengths 2 and 3 of the same kind become
// one entry of 5. The list does not own the effect data.
void addEffect(std::vector<std::pair<const EffectData*, int>>& list, const EffectData* effect,
               int strength) {
  for (auto& [e, s] : list) {
    if (e->sameKind(*effect)) {
      s += strength;
      return;
    }
  }
  list.emplace_back(effect, strength);
}

// Follows the copy's turn event by event and keeps each piece's account.
class Recorder {
 public:
  Recorder(TurnForecast& out, GameState& state) : out_(out), state_(state) {
    // Pieces present now are entered in board order and not as arrivals; a piece first met later
    // counts as arrived.
    for (const auto& p : state.board.pieces) entryOf(p, false);
    // Counting starts here, so pawns that the planned commands gained or spent are in neither
    // pawnsGained nor pawnsLost.
    lastPawns_ = state.pawns;
  }

  void before(const EventPtr& event) {
    switch (event->kind()) {
      case EventKind::ExecutePieceTurnEvent: {
        const auto& piece = static_cast<const ExecutePieceTurnEvent&>(*event).piece;
        if (piece->active) actor_ = piece;
        break;
      }
      case EventKind::EndTurnEvent:
        // From here on, an event that names no source is credited to nobody.
        actor_ = nullptr;
        break;
      case EventKind::DamagePieceEvent: {
        const auto& e = static_cast<const DamagePieceEvent&>(*event);
        // The loss is measured, not taken from the event, so the hit points must be noted before
        // the handler changes them. There is one slot for damage and healing alike, which relies
        // on each such event being finished before the next begins.
        pendingHp_ = e.target->hp;
        break;
      }
      case EventKind::HealPieceEvent:
        pendingHp_ = static_cast<const HealPieceEvent&>(*event).piece->hp;
        break;
      case EventKind::KillPieceEvent: {
        const auto& e = static_cast<const KillPieceEvent&>(*event);
        if (auto* victim = entryOf(e.piece)) {
          // Provisional: finish() takes this back if the piece is still on the board at the end.
          victim->dies = true;
          // A killer named by the event goes before the piece whose turn is running.
          const PiecePtr by = e.killer ? e.killer : actor_;
          if (by) victim->killedBy = by->id;
        }
        break;
      }
      case EventKind::AddEffectEvent: {
        const auto& e = static_cast<const AddEffectEvent&>(*event);
        const PiecePtr by = e.source ? e.source : actor_;
        // The source's entry first: making one may move the others.
        PieceForecast* source = entryOf(by);
        PieceForecast* target = entryOf(e.target);
        if (!target) break;
        addEffect(target->effectsGained, e.data.get(), e.strength);
        // Damage and leech harm through the blow they bring, which counts
        // only the hit points it takes (a guard may take it instead); the
        // other harmful effects harm by staying on the piece.
        const auto harm = harmOf(*e.data);
        if (by && by->id != target->id && harm && !harm->summed) {
          if (source) addOnce(source->hits, target->id);
          addOnce(target->harmedBy, by->id);
        }
        break;
      }
      default:
        break;
    }
  }

  void after(const EventPtr& event) {
    switch (event->kind()) {
      case EventKind::DamagePieceEvent: {
        const auto& e = static_cast<const DamagePieceEvent&>(*event);
        // A target going from 5 to 2 lost 3. A blow that leaves the hit points as they were is not
        // recorded at all, neither as damage nor in harmedBy or hits.
        const int lost = pendingHp_ - e.target->hp;
        const PiecePtr by = e.source ? e.source : actor_;
        PieceForecast* source = entryOf(by);
        PieceForecast* target = entryOf(e.target);
        if (!target || lost <= 0) break;
        target->damageTaken += lost;
        if (by && by->id != target->id) {
          addOnce(target->harmedBy, by->id);
          if (source) {
            source->damageDealt += lost;
            addOnce(source->hits, target->id);
          }
        }
        break;
      }
      case EventKind::HealPieceEvent: {
        const auto& e = static_cast<const HealPieceEvent&>(*event);
        // Counts the rise in hit points, not the strength of the healing: from 8 to 10 adds 2.
        if (auto* target = entryOf(e.piece)) target->healed += e.piece->hp - pendingHp_;
        break;
      }
      default:
        break;
    }
    // Checked after every kind of event, which is why the cases above break and do not return.
    // Gains and losses are kept apart: 5 to 3 to 6 gives 2 lost and 3 gained, not a net 1.
    if (state_.pawns != lastPawns_) {
      (state_.pawns > lastPawns_ ? out_.pawnsGained : out_.pawnsLost) +=
          std::abs(state_.pawns - lastPawns_);
      lastPawns_ = state_.pawns;
    }
  }

  // Where each piece ended up.
  void finish() {
    for (std::size_t i = 0; i < tracked_.size(); ++i) {
      PieceForecast& f = out_.pieces[i];
      const BoardPiece& piece = *tracked_[i];
      const bool onBoard = std::any_of(state_.board.pieces.begin(), state_.board.pieces.end(),
                                       [&](const BoardPiecePtr& p) { return p.get() == &piece; });
      f.to = piece.coord;
      // A piece that is gone never shows hit points left: one taken off with 4 reports 0, while
      // one at -3 keeps -3.
      f.hpAfter = onBoard ? piece.hp : std::min(piece.hp, 0);
      if (onBoard) {
        f.dies = false;
        f.killedBy.reset();
      } else if (!f.dies) {
        f.leaves = true;
      }
    }
    // Adds the pieces that arrived without any recorded event touching them; for pieces already
    // entered this changes nothing, and the flag is ignored.
    for (const auto& p : state_.board.pieces) entryOf(p, true);
    for (std::size_t i = 0; i < tracked_.size(); ++i) {
      if (out_.pieces[i].arrived) {
        out_.pieces[i].to = tracked_[i]->coord;
        out_.pieces[i].hpAfter = tracked_[i]->hp;
      }
    }
  }

 private:
  // Finds the piece's entry or makes one from its present state. Gives null for no piece, for one
  // whose place is not the board, and for an unknown one no longer standing there, so callers must
  // check. The place test also makes the cast to BoardPiece valid.
  PieceForecast* entryOf(const PiecePtr& piece, bool arrived = true) {
    if (!piece || piece->place() != Piece::Place::board) return nullptr;
    if (auto it = index_.find(piece.get()); it != index_.end()) return &out_.pieces[it->second];
    const auto board = std::static_pointer_cast<BoardPiece>(piece);
    // A piece that left the board before the turn (an effect's source that
    // died earlier) has no part in it.
    if (std::find(state_.board.pieces.begin(), state_.board.pieces.end(), board) ==
        state_.board.pieces.end())
      return nullptr;
    PieceForecast f;
    f.id = piece->id;
    f.kind = piece->data;
    f.player = piece->isPlayer();
    f.king = isKind<PlayerKingPieceData>(*piece->data);
    f.arrived = arrived;
    f.from = f.to = board->coord;
    f.hpBefore = f.hpAfter = piece->hp;
    f.maxHp = piece->maxHp;
    index_.emplace(piece.get(), out_.pieces.size());
    out_.pieces.push_back(std::move(f));
    tracked_.push_back(board);
    return &out_.pieces.back();
  }

  TurnForecast& out_;
  GameState& state_;
  // Holds positions, not pointers, because `out_.pieces` may move its elements as it grows. The
  // same position in `tracked_` holds the live piece, so both vectors must grow together.
  std::unordered_map<const Piece*, std::size_t> index_;
  std::vector<BoardPiecePtr> tracked_;
  BoardPiecePtr actor_;
  int pendingHp_ = 0;
  int lastPawns_ = 0;
};

}  // namespace

ForecastChange compareForecasts(const TurnForecast& without, const TurnForecast& with) {
  ForecastChange change;
  change.boxesInKing = with.kingBoxedIn && !without.kingBoxedIn;
  const PieceForecast* kingBefore = without.king();
  const PieceForecast* kingAfter = with.king();
  if (kingBefore && kingAfter) {
    change.kingDies = kingAfter->dies && !kingBefore->dies;
    change.kingSaved = kingBefore->dies && !kingAfter->dies;
    // Damage is compared only when the king lives both times; otherwise the flags above tell it.
    // Going from 2 to 5 gives 3, and from 5 to 2 gives 0.
    if (!kingAfter->dies && !kingBefore->dies)
      change.kingDamage = std::max(0, kingAfter->damageTaken - kingBefore->damageTaken);
  }
  for (const PieceForecast& p : with.pieces) {
    if (!p.player || p.king || p.arrived) continue;
    // A planned piece has no counterpart in `without`, so it is measured against an unhurt, living
    // one: any damage counts.
    const PieceForecast* was = p.planned ? nullptr : without.find(p.id);
    // A piece that dies in both forecasts is in neither list, since the command did not change its
    // fate.
    if (p.dies && (!was || !was->dies)) {
      change.killed.push_back(p.id);
    } else if (!p.dies && p.damageTaken > (was ? was->damageTaken : 0)) {
      change.hurt.push_back(p.id);
    }
  }
  return change;
}

namespace {

// A player's piece that does nothing and outlasts any blow: what stands on a
// free tile to learn what would land there.
class StandInPieceData final : public PlayerPieceData {
 public:
  StandInPieceData() {
    name = "Stand-in";
    // 1,048,576 hit points, so the damage of the whole turn adds up instead of stopping at the
    // piece's death.
    maxHp = 1 << 20;
    isStatic = true;
  }
  PieceGraphic buildGraphic() const override { return {}; }
};

// Plays the turn of `round` on a copy after `plan`, with `standIn` (when set)
// on that tile first.
TurnForecast play(const GameState& round, std::span<const Command> plan,
                  std::optional<Coord> standIn = std::nullopt) {
  TurnForecast out;
  Copy copy;
  copyRoundState(round, copy.game);
  copy.meta.begin();
  GameProvider& game = copy.game;
  GameState& state = game.gameState();
  if (standIn) {
    static const PieceDataPtr kind = std::make_shared<const StandInPieceData>();
    auto piece = std::make_shared<BoardPiece>(kind, *standIn);
    state.board.addPiece(piece);
    // Placed by hand and not by a command, so the turn order and the moves, worked out while the
    // tile was empty, have to be brought up to date here.
    GameEventHandlerService::addToTurnOrder(state, piece);
    game.recomputePieceMoves();
  }

  for (const Command& command : plan) {
    // Asked against the state the earlier commands left, so the order of the plan matters. One
    // refusal gives up the whole forecast.
    if (!game.canIssue(command)) return out;
    copy.run(game.issue(command));
  }
  if (!game.canBeginTurn()) return out;
  out.kingBoxedIn = game.kingBoxedIn();

  // The pieces a planned command placed are the ones the round does not have.
  std::unordered_map<Uuid, bool, UuidHash> roundIds;
  for (const auto& p : round.board.pieces) roundIds.emplace(p->id, true);
  Recorder recorder(out, state);
  for (auto& p : out.pieces) p.planned = !roundIds.count(p.id);
  out.pawnsBefore = state.pawns;
  // Taken before the turn runs, because the win is judged for the turn that was played.
  const int turnIndex = state.turnIndex;
  const std::uint64_t eventsBefore = game.handledEventCount();
  auto listening = game.gameEventStream().listen([&](const EventPtr& e) { recorder.before(e); });
  game.afterEventHandled = [&](const EventPtr& e) { recorder.after(e); };
  copy.run(game.beginTurn());
  game.afterEventHandled = nullptr;
  recorder.finish();

  out.played = true;
  out.pawnsAfter = state.pawns;
  out.events = game.handledEventCount() - eventsBefore;
  out.loses = !firstKing(state.board.pieces);
  // Losing the king goes before any win.
  out.wins = !out.loses && GameProvider::winsRound(state, turnIndex);
  return out;
}

}  // namespace

TurnForecast forecastTurn(const GameState& round, std::span<const Command> plan) {
  // A fault of the rules shows in the real round too, where it is logged; a
  // forecast that meets one says nothing rather than take the game down.
  try {
    return play(round, plan);
  } catch (const std::exception& e) {
    Logger::log(std::string("The forecast of the turn failed: ") + e.what(), "TurnForecast");
    return {};
  }
}

// Costs one copied round and one played turn per free tile, so the list should be short. Tiles are
// handled independently: one that fails is logged and skipped, and the rest still get their
// answer.
std::vector<FreeTileHarm> forecastFreeTiles(const GameState& round, std::span<const Coord> tiles) {
  std::vector<FreeTileHarm> out;
  for (const Coord& c : tiles) {
    if (anyAtCoord(round.board.pieces, c)) continue;
    TurnForecast turn;
    try {
      turn = play(round, {}, c);
    } catch (const std::exception& e) {
      Logger::log(std::string("The forecast of a free tile failed: ") + e.what(), "TurnForecast");
      continue;
    }
    const PieceForecast* standIn = turn.planned();
    if (!standIn) continue;
    FreeTileHarm harm{c, standIn->damageTaken, {}, standIn->harmedBy};
    for (const auto& [effect, strength] : standIn->effectsGained) {
      // Summed effects already show in the damage, and harmless ones do not matter here: a blow of
      // 3 with a poison of 2 gives damage 3 and one effect of strength 2.
      if (const auto h = harmOf(*effect); h && !h->summed)
        harm.effects.emplace_back(effect, strength);
    }
    if (harm.damage > 0 || !harm.effects.empty()) out.push_back(std::move(harm));
  }
  return out;
}

// Relies on `round.pieceMoves` being current and looks only at moves from where the enemies stand
// now. Each tile is listed once, in the order first found.
std::vector<Coord> threatenedFreeTiles(const GameState& round) {
  std::vector<Coord> out;
  for (const auto& piece : round.board.pieces) {
    if (piece->isPlayer()) continue;
    const auto moves = round.pieceMoves.find(piece);
    if (moves == round.pieceMoves.end()) continue;
    for (const Move& m : moves->second) {
      if (m.targetType != MoveTargetType::blank || !harmOf(*m.effect.data)) continue;
      if (std::find(out.begin(), out.end(), m.coord) == out.end()) out.push_back(m.coord);
    }
  }
  return out;
}

}  // namespace morvane
