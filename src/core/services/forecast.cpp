#include "services/forecast.h"

#include <algorithm>
#include <array>

#include "data/effects/effects.h"
#include "data/pieces/player_pieces/player_king_piece_data.h"
#include "models/game_state.h"
#include "models/kind.h"
#include "models/piece_search.h"
#include "services/game_service.h"

namespace morvane {

namespace {

struct HarmRow {
  bool (*matches)(const EffectData&);
  bool summed;
};

template <class K>
bool kindIs(const EffectData& effect) {
  return isKind<K>(effect);
}

// Every effect that is bad for the piece it lands on. Recall and Vault are
// left out: a recall returns a piece to the inventory unharmed, and a vault
// costs pawns only when its bearer leaves the board.
constexpr std::array kHarmful{
    HarmRow{kindIs<InstantDamageEffectData>, true},
    HarmRow{kindIs<InstantLeechEffectData>, true},
    HarmRow{kindIs<PoisonEffectData>, false},
    HarmRow{kindIs<CurseEffectData>, false},
    HarmRow{kindIs<WeakEffectData>, false},
    HarmRow{kindIs<VulnerableEffectData>, false},
    HarmRow{kindIs<InstantSlownessEffectData>, false},
};

bool isKing(const PieceData& kind) { return isKind<PlayerKingPieceData>(kind); }

}  // namespace

std::optional<Harm> harmOf(const EffectData& effect) {
  for (const HarmRow& row : kHarmful) {
    if (row.matches(effect)) return Harm{row.summed};
  }
  return std::nullopt;
}

std::vector<TileThreat> enemyThreats(const GameState& state) {
  std::vector<TileThreat> threats;
  const Board& board = state.board;
  for (const auto& piece : board.pieces) {
    if (piece->isPlayer()) continue;
    const auto moves = state.pieceMoves.find(piece);
    if (moves == state.pieceMoves.end()) continue;
    for (const Move& m : moves->second) {
      const EffectData& effect = *m.effect.data;
      const auto harm = harmOf(effect);
      if (!harm) continue;
      if (m.targetType == MoveTargetType::invalid) continue;
      if (m.targetType == MoveTargetType::blank) {
        // A free tile: what a player's piece placed there would take.
        if (!effect.affectsOpponents) continue;
      } else {
        const auto target = firstAtCoord(board.pieces, m.coord);
        if (!target || !target->isPlayer()) continue;
      }
      auto tile = std::find_if(threats.begin(), threats.end(),
                               [&](const TileThreat& t) { return t.coord == m.coord; });
      if (tile == threats.end()) tile = threats.insert(threats.end(), TileThreat{m.coord, 0, {}});
      if (harm->summed) {
        tile->damage += m.effect.strength;
        continue;
      }
      auto named =
          std::find_if(tile->effects.begin(), tile->effects.end(),
                       [&](const ForecastEffect& e) { return e.effect->sameKind(effect); });
      if (named == tile->effects.end())
        tile->effects.push_back({&effect, m.effect.strength});
      else
        named->strength += m.effect.strength;
    }
  }
  return threats;
}

std::vector<FriendlyHit> friendlyHits(const Board& board, const PieceData& kind,
                                      const std::vector<Move>& moves) {
  std::vector<FriendlyHit> hits;
  if (!kind.isPlayer()) return hits;
  for (const Move& m : moves) {
    // A valid move of a player's piece onto a player's piece is one whose
    // effect reaches allies.
    if (m.targetType != MoveTargetType::valid || !harmOf(*m.effect.data)) continue;
    const auto target = firstAtCoord(board.pieces, m.coord);
    if (!target || !target->isPlayer()) continue;
    if (std::any_of(hits.begin(), hits.end(),
                    [&](const FriendlyHit& h) { return h.coord == m.coord; }))
      continue;
    hits.push_back({m.coord, isKing(*target->data)});
  }
  return hits;
}

FriendlyFire friendlyFireAt(const Board& board, const PieceData& kind, Coord coord) {
  const auto hits =
      friendlyHits(board, kind, GameService::instance().getPieceMoves(board, kind, coord));
  if (std::any_of(hits.begin(), hits.end(), [](const FriendlyHit& h) { return h.king; }))
    return FriendlyFire::king;
  return hits.empty() ? FriendlyFire::none : FriendlyFire::ally;
}

}  // namespace morvane
