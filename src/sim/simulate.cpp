#include "simulate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
#include <vector>

#include "async/spawn.h"
#include "models/piece_search.h"
#include "round_runner.h"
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

std::uint64_t fnv1a(std::uint64_t h, const std::string& text) {
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  h ^= '\n';
  return h * 1099511628211ull;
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

// Greedy: buy what is affordable, place it as near the king as possible, keep
// the rest in the inventory.
void playGreedy(RoundRunner& round) {
  GameProvider& game = round.game();
  GameState& s = round.state();
  for (int guard = 0; guard < 64; ++guard) {
    bool acted = false;
    for (int slot = 0; slot < static_cast<int>(Shop::kSlots) && !acted; ++slot) {
      PiecePtr piece = s.shop.slots[static_cast<std::size_t>(slot)];
      if (!piece || !game.canBuyPiece(slot)) continue;
      if (auto c = nearestPlacement(game, piece)) {
        round.run(game.placePiece(*c, piece));
        acted = true;
      } else {
        for (int inv = 0; inv < s.inventory.count && !acted; ++inv) {
          if (game.canAddPieceToInventory(inv, piece)) {
            round.run(game.addPieceToInventory(inv, piece));
            acted = true;
          }
        }
      }
    }
    for (int inv = 0; inv < s.inventory.count && !acted; ++inv) {
      PiecePtr piece = s.inventory.slots[static_cast<std::size_t>(inv)];
      if (!piece) continue;
      if (auto c = nearestPlacement(game, piece)) {
        round.run(game.placePiece(*c, piece));
        acted = true;
      }
    }
    if (!acted) return;
  }
}

// Random: up to eight commands chosen uniformly among the legal ones.
void playRandom(RoundRunner& round, Rng& rng) {
  GameProvider& game = round.game();
  GameState& s = round.state();
  for (int step = 0; step < 8; ++step) {
    std::vector<std::function<Task<void>()>> options;
    auto offerPiece = [&](const PiecePtr& piece) {
      for (const Coord& c : game.getPiecePlacementCoords()) {
        if (game.canPlacePiece(c, piece))
          options.push_back([&game, c, piece] { return game.placePiece(c, piece); });
      }
      for (int inv = 0; inv < static_cast<int>(Inventory::kSlots); ++inv) {
        if (game.canAddPieceToInventory(inv, piece)) {
          options.push_back([&game, inv, piece] { return game.addPieceToInventory(inv, piece); });
        }
      }
    };
    for (const auto& p : s.shop.slots) {
      if (p) offerPiece(p);
    }
    for (const auto& p : s.inventory.slots) {
      if (p) offerPiece(p);
    }
    if (game.canUpgradeShop()) options.push_back([&game] { return game.upgradeShop(); });
    if (game.canUpgradeInventory()) options.push_back([&game] { return game.upgradeInventory(); });
    if (game.canRerollShop()) options.push_back([&game] { return game.rerollShop(); });
    for (const Coord& c : game.kingMoveCoords())
      options.push_back([&game, c] { return game.moveKing(c); });
    if (options.empty()) return;
    round.run(options[static_cast<std::size_t>(
        rng.nextInt(static_cast<std::int64_t>(options.size())))]());
  }
}

}  // namespace

nlohmann::ordered_json simulate(const SimulateOptions& o) {
  NullLogSink quiet;
  LogSink* previous = &Logger::sink();
  Logger::setSink(&quiet);

  StatisticsProvider statistics;
  AchievementsProvider achievements;
  Rng seeds(o.seed);
  std::int64_t won = 0, lost = 0, turns = 0, events = 0, violations = 0, errors = 0;
  std::uint64_t signature = 14695981039346656037ull;
  std::string eventText;  // one buffer for every event's text
  const auto started = std::chrono::steady_clock::now();

  for (std::int64_t r = 0; r < o.rounds; ++r) {
    const std::int64_t roundSeed = seeds.nextSeed();
    Rng policyRng(roundSeed ^ 0x5bd1e995);
    try {
      RoundRunner round(statistics, achievements, roundSeed);
      GameProvider& game = round.game();
      auto sub = game.gameEventStream().listen([&](const EventPtr& e) {
        ++events;
        eventText.clear();
        e->appendText(eventText);
        signature = fnv1a(signature, eventText);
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
      for (std::int64_t t = 0; t < o.maxTurns && !round.meta().finished(); ++t) {
        if (o.policy == "random")
          playRandom(round, policyRng);
        else
          playGreedy(round);
        round.run(game.beginTurn());
        ++turns;
      }
      if (round.meta().state() == GameMetaState::won)
        ++won;
      else if (round.meta().state() == GameMetaState::lost)
        ++lost;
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
  char sig[17];
  std::snprintf(sig, sizeof sig, "%016llx", static_cast<unsigned long long>(signature));
  nlohmann::ordered_json out;
  out["rounds"] = o.rounds;
  out["won"] = won;
  out["lost"] = lost;
  out["turns"] = turns;
  out["events"] = events;
  out["wallMs"] = wallMs;
  out["roundsPerSecond"] = wallMs > 0 ? static_cast<double>(o.rounds) * 1000.0 / wallMs : 0.0;
  out["eventsPerSecond"] = wallMs > 0 ? static_cast<double>(events) * 1000.0 / wallMs : 0.0;
  out["invariantViolations"] = violations;
  out["errors"] = errors;
  out["signature"] = sig;
  return out;
}

}  // namespace morvane::sim
