#include "simulate.h"

#include "models/round_record.h"
#include "utils/version.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "async/spawn.h"
#include "data/pieces/king_and_boss.h"
#include "data/turns/turn_data.h"
#include "providers/lookahead_policy.h"
#include "providers/round_runner.h"
#include "snapshot.h"
#include "utils/logger.h"

namespace morvane::sim {

namespace {

// Everything the engine promises about a round after each handled event.
std::vector<std::string> invariantViolations(const GameState& s) {
  std::vector<std::string> out;
  const auto& pieces = s.board.pieces;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const auto& p = *pieces[i];
    for (std::size_t k = i + 1; k < pieces.size(); ++k) {
      if (pieces[k]->coord == p.coord) out.push_back("two pieces on " + p.coord.toString());
    }
    if (p.hp < 0 || p.hp > p.maxHp) out.push_back(p.data->name + " has hp " + std::to_string(p.hp));
    if (p.shield < 0) out.push_back(p.data->name + " has a negative shield");
    if (!p.active) out.push_back(p.data->name + " on the board is inactive");
    for (std::size_t a = 0; a < p.effects.size(); ++a) {
      if (p.effects[a]->target().get() != &p)
        out.push_back(p.data->name + " bears an effect aimed elsewhere");
      for (std::size_t b = a + 1; b < p.effects.size(); ++b) {
        if (p.effects[a]->data->sameKind(*p.effects[b]->data)) {
          out.push_back(p.data->name + " bears two " + p.effects[a]->data->name + " effects");
        }
      }
    }
  }
  if (s.turnOrder.size() != pieces.size()) {
    out.push_back("turn order holds " + std::to_string(s.turnOrder.size()) + " pieces, the board " +
                  std::to_string(pieces.size()));
  }
  bool enemySeen = false;
  for (const auto& p : s.turnOrder) {
    if (std::none_of(pieces.begin(), pieces.end(),
                     [&](const BoardPiecePtr& b) { return b->id == p->id; })) {
      out.push_back("turn order holds " + p->data->name + ", which is not on the board");
    }
    if (!p->isPlayer())
      enemySeen = true;
    else if (enemySeen)
      out.push_back("player piece " + p->data->name + " queued behind an enemy");
  }
  return out;
}

// The placement tile nearest the king (Manhattan), earliest among equals.
std::optional<Coord> nearestPlacement(GameProvider& game, const PiecePtr& piece) {
  const GameState& s = game.gameState();
  auto king = firstKing(s.board.pieces);
  if (!king) return std::nullopt;
  std::optional<Coord> best;
  for (const Coord& c : game.getPiecePlacementCoords()) {
    if (!game.canPlacePiece(c, piece)) continue;
    if (!best || Coord::distance(c, king->coord) < Coord::distance(*best, king->coord)) best = c;
  }
  return best;
}

Command::Bar bar(bool fromShop) { return fromShop ? Command::Bar::shop : Command::Bar::inventory; }

}  // namespace

void playGreedy(RoundRunner& round) {
  GameProvider& game = round.game();
  GameState& s = round.state();
  for (int guard = 0; guard < 64; ++guard) {
    bool acted = false;
    for (int slot = 0; slot < static_cast<int>(Shop::kSlots) && !acted; ++slot) {
      PiecePtr piece = s.shop.slots[static_cast<std::size_t>(slot)];
      if (!piece || !game.canBuyPiece(slot)) continue;
      if (auto c = nearestPlacement(game, piece)) {
        acted = round.issue(Command::placePiece(Command::Bar::shop, slot, *c));
      } else {
        for (int inv = 0; inv < s.inventory.count && !acted; ++inv) {
          if (game.canAddPieceToInventory(inv, piece))
            acted = round.issue(Command::addPieceToInventory(Command::Bar::shop, slot, inv));
        }
      }
    }
    for (int inv = 0; inv < s.inventory.count && !acted; ++inv) {
      PiecePtr piece = s.inventory.slots[static_cast<std::size_t>(inv)];
      if (!piece) continue;
      if (auto c = nearestPlacement(game, piece))
        acted = round.issue(Command::placePiece(Command::Bar::inventory, inv, *c));
    }
    if (!acted) return;
  }
}

void playRandom(RoundRunner& round, Rng& rng) {
  GameProvider& game = round.game();
  GameState& s = round.state();
  for (int step = 0; step < 8; ++step) {
    std::vector<Command> options;
    auto offerPiece = [&](bool fromShop, int slot, const PiecePtr& piece) {
      for (const Coord& c : game.getPiecePlacementCoords()) {
        if (game.canPlacePiece(c, piece))
          options.push_back(Command::placePiece(bar(fromShop), slot, c));
      }
      for (int inv = 0; inv < static_cast<int>(Inventory::kSlots); ++inv) {
        if (game.canAddPieceToInventory(inv, piece))
          options.push_back(Command::addPieceToInventory(bar(fromShop), slot, inv));
      }
    };
    for (std::size_t i = 0; i < Shop::kSlots; ++i) {
      if (s.shop.slots[i]) offerPiece(true, static_cast<int>(i), s.shop.slots[i]);
    }
    for (std::size_t i = 0; i < Inventory::kSlots; ++i) {
      if (s.inventory.slots[i]) offerPiece(false, static_cast<int>(i), s.inventory.slots[i]);
    }
    if (game.canUpgradeShop()) options.push_back(Command::upgradeShop());
    if (game.canUpgradeInventory()) options.push_back(Command::upgradeInventory());
    if (game.canRerollShop()) options.push_back(Command::rerollShop());
    for (const Coord& c : game.kingMoveCoords()) options.push_back(Command::moveKing(c));
    if (options.empty()) return;
    round.issue(
        options[static_cast<std::size_t>(rng.nextInt(static_cast<std::int64_t>(options.size())))]);
  }
}

nlohmann::ordered_json simulate(const SimulateOptions& o, nlohmann::ordered_json* recorded) {
  NullLogSink quiet;
  LogSink* previous = &Logger::sink();
  Logger::setSink(&quiet);

  StatisticsProvider statistics;
  AchievementsProvider achievements;
  Rng seeds(o.seed);
  std::int64_t won = 0, lost = 0, undecided = 0, turns = 0, events = 0, violations = 0, errors = 0;
  std::int64_t turnsSurvived = 0, bossTurnsReached = 0, finalTurnsReached = 0,
               finalTurnsRepeated = 0;
  EventSignature signature;
  const auto started = std::chrono::steady_clock::now();

  for (std::int64_t r = 0; r < o.rounds; ++r) {
    const std::int64_t roundSeed = seeds.nextSeed();
    // Seeding a generator fills its whole state: only the random policy, which
    // draws from one, gets one.
    std::optional<Rng> policyRng;
    if (o.policy == "random") policyRng.emplace(roundSeed ^ 0x5bd1e995);
    try {
      RoundRunner round(statistics, achievements, roundSeed);
      GameProvider& game = round.game();
      auto sub = game.gameEventStream().listen([&](const EventPtr& e) {
        ++events;
        signature.add(*e);
      });
      if (o.checkInvariants) {
        game.afterEventHandled = [&](const EventPtr& e) {
          for (const auto& v : invariantViolations(game.gameState())) {
            ++violations;
            std::fprintf(stderr, "round %lld, after %s: %s\n", static_cast<long long>(r),
                         e->toString().c_str(), v.c_str());
          }
        };
      }
      const bool recording = recorded && o.recordRound == r;
      std::optional<LookaheadPolicy> lookahead;
      if (o.policy == "lookahead") lookahead.emplace(roundSeed ^ 0x2545f491, o.lookaheadTurns);
      bool bossTurn = false;
      std::int64_t finalTurns = 0;
      for (std::int64_t t = 0; t < o.maxTurns && !round.meta().finished(); ++t) {
        if (o.policy == "random")
          playRandom(round, *policyRng);
        else if (lookahead)
          lookahead->plan(round);
        else
          playGreedy(round);
        const GameState& s = round.state();
        bossTurn = bossTurn || isKind<BossTurnData>(s.currentTurn());
        if (s.isFinalTurn()) ++finalTurns;
        if (!round.issue(Command::beginTurn())) throw std::logic_error("A turn cannot begin now");
        ++turns;
      }
      turnsSurvived += statistics.roundStatistics()->turnsSurvived;
      if (bossTurn) ++bossTurnsReached;
      if (finalTurns > 0) ++finalTurnsReached;
      if (finalTurns > 1) finalTurnsRepeated += finalTurns - 1;
      if (recording) {
        // The controller's log of the round, each command at its moment: a
        // recording the scenario runner and the game play alike.
        RoundRecord record;
        record.version = std::string(gameVersion());
        record.seed = roundSeed;
        record.turnNumber = game.comebackTurnIndex() + 1;
        record.outcome = round.meta().state() == GameMetaState::won ? RoundRecord::Outcome::won
                         : round.meta().state() == GameMetaState::lost
                             ? RoundRecord::Outcome::lost
                             : RoundRecord::Outcome::inProgress;
        record.log = game.commandLog();
        *recorded = record.toJson();
      }
      if (round.meta().state() == GameMetaState::won)
        ++won;
      else if (round.meta().state() == GameMetaState::lost)
        ++lost;
      else
        ++undecided;  // still going when the turn cap ended it
    } catch (const std::exception& e) {
      ++errors;
      std::fprintf(stderr, "round %lld (seed %lld): %s\n", static_cast<long long>(r),
                   static_cast<long long>(roundSeed), e.what());
      destroySpawnedTasks();
    }
  }

  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  Logger::setSink(previous);
  nlohmann::ordered_json out;
  out["rounds"] = o.rounds;
  out["won"] = won;
  out["lost"] = lost;
  out["undecided"] = undecided;
  out["turns"] = turns;
  out["events"] = events;
  out["wallMs"] = wallMs;
  out["roundsPerSecond"] = wallMs > 0 ? static_cast<double>(o.rounds) * 1000.0 / wallMs : 0.0;
  out["eventsPerSecond"] = wallMs > 0 ? static_cast<double>(events) * 1000.0 / wallMs : 0.0;
  out["invariantViolations"] = violations;
  out["errors"] = errors;
  out["signature"] = signature.hex();
  out["averageTurnsSurvived"] =
      o.rounds > 0 ? static_cast<double>(turnsSurvived) / static_cast<double>(o.rounds) : 0.0;
  out["bossTurnsReached"] = bossTurnsReached;
  out["finalTurnsReached"] = finalTurnsReached;
  out["finalTurnsRepeated"] = finalTurnsRepeated;
  return out;
}

}  // namespace morvane::sim
