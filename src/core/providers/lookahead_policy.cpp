#include "providers/lookahead_policy.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>
#include <utility>

#include "data/effects/effects.h"
#include "data/pieces/king_and_boss.h"
#include "data/pieces/player_pieces/player_pieces.h"
#include "models/piece_search.h"
#include "providers/round_copy.h"
#include "services/game_service.h"
#include "utils/logger.h"

namespace morvane {

namespace {

constexpr double kLost = -1e6;
constexpr double kWon = 1e6;
// How many of the candidates that look best after one turn are played on for
// the second.
constexpr std::size_t kShortlist = 5;
// Placement tiles tried per piece, best first by the quick estimate.
constexpr std::size_t kTilesPerPiece = 3;
constexpr int kMaxCommandsPerPhase = 10;

constexpr std::array<Coord, 4> kOrthogonal{Coord{0, -1}, Coord{0, 1}, Coord{-1, 0}, Coord{1, 0}};

bool isSpell(const PieceData& kind) {
  return isKind<PlayerLassoPieceData>(kind) || isKind<PlayerTornadoPieceData>(kind);
}

bool leeches(const PieceData& kind) {
  for (const auto& chain : kind.moves) {
    for (const auto& step : chain) {
      if (isKind<InstantLeechEffectData>(*step.data)) return true;
    }
  }
  return false;
}

Command::Bar bar(bool fromShop) { return fromShop ? Command::Bar::shop : Command::Bar::inventory; }

bool isKingPiece(const Piece& p) { return isKind<PlayerKingPieceData>(*p.data); }

// A player piece stands orthogonally next to `c` (where a leech would reach it).
bool besidePlayerPiece(const GameState& s, Coord c) {
  for (const Coord& d : kOrthogonal) {
    auto q = firstAtCoord(s.board.pieces, c + d);
    if (q && q->isPlayer()) return true;
  }
  return false;
}

// A piece that leeches its neighbours stands orthogonally next to `c`.
bool besideLeecher(const GameState& s, Coord c) {
  for (const Coord& d : kOrthogonal) {
    auto q = firstAtCoord(s.board.pieces, c + d);
    if (q && leeches(*q->data)) return true;
  }
  return false;
}

// The damage the enemies' patterns would deal to the king standing on `at`,
// with every piece where it is now.
int kingThreat(const GameState& s, const BoardPiece& king, Coord at) {
  std::unordered_map<Coord, const BoardPiece*> occupied;
  for (const auto& p : s.board.pieces) {
    if (p.get() != &king) occupied.emplace(p->coord, p.get());
  }
  occupied[at] = &king;
  int threat = 0;
  for (const auto& p : s.board.pieces) {
    if (p->isPlayer()) continue;
    for (const auto& chain : p->data->moves) {
      for (const auto& step : chain) {
        auto it = occupied.find(p->coord + step.offset);
        if (it == occupied.end()) continue;
        if (it->second == &king && step.data->affectsOpponents) threat += step.strength;
        break;  // the first piece ends the chain
      }
    }
  }
  return threat;
}

// A quick estimate of a piece of `kind` on `at`, from what its pattern reaches
// there now: used to pick the tiles worth playing forward.
double placementEstimate(const GameState& s, const PieceData& kind, Coord at) {
  auto moves = GameService::instance().getPieceMoves(s.board, kind, at);
  if (moves.empty()) return 0.5;
  double v = 0;
  for (const Move& m : moves) {
    const EffectData& effect = *m.effect.data;
    if (m.targetType == MoveTargetType::blank) {
      if (effect.affectsOpponents) v += 0.02;
      continue;
    }
    if (m.targetType != MoveTargetType::valid) continue;
    auto q = firstAtCoord(s.board.pieces, m.coord);
    if (!q) continue;
    const int strength = m.effect.strength;
    if (!q->isPlayer()) {
      v += 0.5 + (isKind<InstantDamageEffectData>(effect) ? 1.0 : 0.6) * strength;
    } else if (isKind<InstantLeechEffectData>(effect)) {
      v -= isKingPiece(*q) ? 1000.0 : 5.0;
    } else if (isKingPiece(*q)) {
      if (isKind<ProtectedEffectData>(effect))
        v += 8.0 * strength;
      else if (isKind<InstantShieldEffectData>(effect))
        v += 5.0 * strength;
      else
        v += 0.3;
    } else {
      v += 0.3 * strength;
    }
  }
  return v;
}

// Worth in pawns of a player piece on the board.
double boardWorth(const Piece& p) {
  const auto* kind = dynamic_cast<const PlayerPieceData*>(p.data.get());
  if (!kind || isKingPiece(p)) return 0;
  if (kind->tier > 2) {
    if (isKind<PlayerFlagPieceData>(*kind)) return 3.5;
    if (isKind<PlayerObstaclePieceData>(*kind)) return 1.0;
    return 0.5;
  }
  static constexpr std::array<double, 3> kTierWorth{4.0, 15.0, 50.0};
  const double worth = kTierWorth[static_cast<std::size_t>(kind->tier)];
  return worth * (1.0 + 0.25 * p.xp) * (0.5 + 0.5 * p.hp / std::max(1, p.maxHp));
}

// Worth in pawns of a piece waiting in the inventory: a little less than on the
// board, and a little more than its price, so that merging pays.
double inventoryWorth(const Piece& p) {
  const auto* kind = dynamic_cast<const PlayerPieceData*>(p.data.get());
  if (!kind) return 0;
  if (kind->tier > 2) return 2.0;
  static constexpr std::array<double, 3> kTierWorth{3.4, 14.0, 45.0};
  return kTierWorth[static_cast<std::size_t>(kind->tier)] * (1.0 + p.xp);
}

// The position as one number. Material and pawns count for the player, the
// enemies' hit points against, and most of all whether the enemies' patterns
// reach the king where it stands.
double score(RoundRunner& round, int turnsPlayed) {
  const GameState& s = round.state();
  const auto king = firstKing(s.board.pieces);
  if (round.meta().state() == GameMetaState::lost || !king) return kLost + 1e4 * turnsPlayed;
  if (round.meta().state() == GameMetaState::won) return kWon;
  double v = s.pawns;
  for (const auto& p : s.board.pieces) {
    if (p->isPlayer()) {
      v += boardWorth(*p);
      continue;
    }
    const auto near = Coord::cardinalDistance(p->coord, king->coord);
    if (isKind<EnemyBossPieceData>(*p->data)) {
      v -= 20.0 + 8.0 * p->hp;
      // The round is only won once the boss falls, and pieces are only placed
      // near the king: the king has to seek the boss out, just beyond its reach.
      if (near > 3) v -= 3.0 * static_cast<double>(near - 3);
      continue;
    }
    v -= 3.0 + 2.0 * p->hp;
    if (near < 5) v -= 0.5 * static_cast<double>(5 - near);
  }
  for (const auto& p : s.inventory.slots) {
    if (p) v += inventoryWorth(*p);
  }
  static constexpr std::array<double, 4> kShopLevelWorth{0.0, 4.0, 14.0, 34.0};
  v += kShopLevelWorth[static_cast<std::size_t>(std::clamp(s.shop.level, 0, 3))];
  v -= 30.0 * kingThreat(s, *king, king->coord);
  // A king walled in by its own pieces can neither escape nor seek out the
  // boss, and has nowhere left to place pieces.
  int free = 0;
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      if ((dx || dy) && !anyAtCoord(s.board.pieces, king->coord + Coord{dx, dy})) ++free;
    }
  }
  if (free < 3) v -= 3.0 * (3 - free);
  return v;
}

// Placements, merges and purchases into the inventory worth trying now.
void pieceCandidates(RoundRunner& round, std::vector<Command>& out) {
  GameProvider& game = round.game();
  const GameState& s = round.state();
  const auto placements = game.getPiecePlacementCoords();
  auto offerTiles = [&](bool fromShop, int slot, const PiecePtr& piece) {
    std::vector<std::pair<double, Coord>> tiles;
    for (const Coord& c : placements) {
      if (!game.canPlacePiece(c, piece)) continue;
      if (leeches(*piece->data) && besidePlayerPiece(s, c)) continue;
      tiles.emplace_back(placementEstimate(s, *piece->data, c), c);
    }
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < tiles.size() && i < kTilesPerPiece; ++i)
      out.push_back(Command::placePiece(bar(fromShop), slot, tiles[i].second));
  };
  auto offerInventory = [&](bool fromShop, int slot, const PiecePtr& piece) {
    bool stashOffered = false;
    for (int to = 0; to < s.inventory.count; ++to) {
      if (!fromShop && to == slot) continue;
      if (!game.canAddPieceToInventory(to, piece)) continue;
      const bool merge = s.inventory.slots[static_cast<std::size_t>(to)] != nullptr;
      // Moving a piece from one empty inventory slot to another changes nothing.
      if (!merge && (stashOffered || !fromShop)) continue;
      stashOffered = stashOffered || !merge;
      out.push_back(Command::addPieceToInventory(bar(fromShop), slot, to));
    }
  };
  std::vector<const PieceData*> offered;
  for (int slot = 0; slot < static_cast<int>(Shop::kSlots); ++slot) {
    const auto& piece = s.shop.slots[static_cast<std::size_t>(slot)];
    if (!piece || !game.canBuyPiece(slot) || isSpell(*piece->data)) continue;
    // Two offers of one kind are the same choice.
    if (std::any_of(offered.begin(), offered.end(),
                    [&](const PieceData* k) { return k->sameKind(*piece->data); }))
      continue;
    offered.push_back(piece->data.get());
    offerTiles(true, slot, piece);
    offerInventory(true, slot, piece);
  }
  for (int slot = 0; slot < s.inventory.count; ++slot) {
    const auto& piece = s.inventory.slots[static_cast<std::size_t>(slot)];
    if (!piece) continue;
    offerTiles(false, slot, piece);
    offerInventory(false, slot, piece);
  }
}

std::vector<Command> candidates(RoundRunner& round) {
  std::vector<Command> out;
  const GameState& s = round.state();
  if (!firstKing(s.board.pieces)) return out;
  for (const Coord& c : round.game().kingMoveCoords()) {
    if (!besideLeecher(s, c)) out.push_back(Command::moveKing(c));
  }
  pieceCandidates(round, out);
  if (round.game().canUpgradeShop()) out.push_back(Command::upgradeShop());
  return out;
}

// The copies' plan for the turns after the first: step the king to the tile
// the enemies reach least, then place what the quick estimate likes.
void quickPlan(RoundRunner& round) {
  const GameState& s = round.state();
  auto king = firstKing(s.board.pieces);
  if (!king) return;
  int least = kingThreat(s, *king, king->coord);
  std::optional<Coord> step;
  for (const Coord& c : round.game().kingMoveCoords()) {
    if (besideLeecher(s, c)) continue;
    const int threat = kingThreat(s, *king, c);
    if (threat < least) {
      least = threat;
      step = c;
    }
  }
  if (step) round.issue(Command::moveKing(*step));
  GameProvider& game = round.game();
  for (int guard = 0; guard < kMaxCommandsPerPhase; ++guard) {
    double best = 0.4;
    std::optional<Command> choice;
    const auto placements = game.getPiecePlacementCoords();
    auto consider = [&](bool fromShop, int slot, const PiecePtr& piece) {
      if (!piece || isSpell(*piece->data)) return;
      if (fromShop && !game.canBuyPiece(slot)) return;
      for (const Coord& c : placements) {
        if (!game.canPlacePiece(c, piece)) continue;
        if (leeches(*piece->data) && besidePlayerPiece(s, c)) continue;
        const double v = placementEstimate(s, *piece->data, c);
        if (v > best) {
          best = v;
          choice = Command::placePiece(bar(fromShop), slot, c);
        }
      }
    };
    for (int slot = 0; slot < static_cast<int>(Shop::kSlots); ++slot)
      consider(true, slot, s.shop.slots[static_cast<std::size_t>(slot)]);
    for (int slot = 0; slot < s.inventory.count; ++slot)
      consider(false, slot, s.inventory.slots[static_cast<std::size_t>(slot)]);
    if (!choice || !round.issue(*choice)) return;
  }
}

}  // namespace

LookaheadPolicy::LookaheadPolicy(std::int64_t seed, int turns)
    : turns_(std::clamp(turns, 1, 2)), seeds_(seed) {}

double LookaheadPolicy::evaluate(RoundRunner& round, const std::optional<Command>& command,
                                 int turns, std::int64_t seed) {
  QuietLog quiet;
  RoundRunner copy(statistics_, achievements_, seed, true);
  copyRoundState(round.state(), copy.game());
  if (command && !copy.issue(*command)) return -std::numeric_limits<double>::infinity();
  int played = 0;
  for (; played < turns && !copy.meta().finished(); ++played) {
    if (played > 0) quickPlan(copy);
    if (!copy.issue(Command::beginTurn())) break;
  }
  return score(copy, played);
}

void LookaheadPolicy::plan(RoundRunner& round) {
  for (int step = 0; step < kMaxCommandsPerPhase; ++step) {
    if (round.meta().finished() || !round.state().canPlace) return;
    const auto options = candidates(round);
    if (options.empty()) return;
    // Every option of this step meets the same draws, so that they differ only
    // by what the option itself does; never the real round's own.
    std::int64_t seed = seeds_.nextSeed();
    while (seed == round.state().roundRng().seed()) seed = seeds_.nextSeed();
    std::vector<std::pair<double, std::size_t>> ranked;
    for (std::size_t i = 0; i < options.size(); ++i)
      ranked.emplace_back(evaluate(round, options[i], 1, seed), i);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    double best = evaluate(round, std::nullopt, turns_, seed);
    std::optional<std::size_t> choice;
    for (std::size_t k = 0; k < ranked.size() && k < kShortlist; ++k) {
      const double v =
          turns_ == 1 ? ranked[k].first : evaluate(round, options[ranked[k].second], turns_, seed);
      if (v > best + 1e-6) {
        best = v;
        choice = ranked[k].second;
      }
    }
    if (!choice || !round.issue(options[*choice])) return;
  }
}

std::vector<Command> lookaheadHint(const GameState& round) {
  if (!round.canPlace || !round.hasRngs() || !round.roundSeed()) return {};
  // The copy's own luck, the same for the same moment of the same round (a
  // hint asked twice says the same), and never the round's own seed, whose
  // draws are the round's future.
  const std::int64_t real = *round.roundSeed();
  std::int64_t seed = (real * 1000003 + round.turnIndex * 7919 + round.pawns) % Rng::kSeedLimit;
  if (seed < 0) seed += Rng::kSeedLimit;
  if (seed == real) seed = (seed + 1) % Rng::kSeedLimit;
  QuietLog quiet;
  StatisticsProvider statistics;
  AchievementsProvider achievements;
  RoundRunner copy(statistics, achievements, seed, true);
  copyRoundState(round, copy.game());
  const std::size_t before = copy.game().commandLog().size();
  LookaheadPolicy(seed, 2).plan(copy);
  std::vector<Command> out;
  const auto& log = copy.game().commandLog();
  for (std::size_t i = before; i < log.size(); ++i) out.push_back(log[i].command);
  return out;
}

}  // namespace morvane
