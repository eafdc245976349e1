/*
 * Forwards events from pieces and applied effects to the rules in their data, merges a newer
 * effect into an existing one, and filters move lists without changing their order.
 */
#include "models/piece.h"
#include "models/move.h"

#include <algorithm>

namespace morvane {

EventPtr Piece::resolveEvent(const EventPtr& event, GameState&) const {
  // The piece is the context its kind's rules read and attach events for.
  return data->resolveEvent(event, const_cast<Piece&>(*this));
}

EventPtr AppliedEffect::resolveEvent(const EventPtr& event, GameState&) const {
  return data->resolveEvent(event, const_cast<AppliedEffect&>(*this));
}

// Only this effect's strength changes. With 2 here and 3 in the newer one, overwrite gives 3,
// stack 5, max 3 and min 2.
void AppliedEffect::mergeWith(const AppliedEffect& newer) {
  switch (data->mergeType) {
    case EffectMergeType::overwrite:
      strength = newer.strength;
      break;
    case EffectMergeType::stack:
      strength += newer.strength;
      break;
    case EffectMergeType::max:
      strength = std::max(strength, newer.strength);
      break;
    case EffectMergeType::min:
      strength = std::min(strength, newer.strength);
      break;
  }
}

std::vector<MoveEffect> PieceData::flatMoves() const {
  std::vector<MoveEffect> flat;
  for (const auto& chain : moves) {
    for (const auto& step : chain) {
      // A step shared by several chains is kept once, at its first position.
      if (std::find(flat.begin(), flat.end(), step) == flat.end()) flat.push_back(step);
    }
  }
  return flat;
}

// Looser than flatMoves: steps that differ but whose data is of the same kind collapse into the
// first of them.
std::vector<MoveEffect> PieceData::uniqueMoves() const {
  std::vector<MoveEffect> unique;
  for (const auto& step : flatMoves()) {
    bool seen = std::any_of(unique.begin(), unique.end(),
                            [&](const MoveEffect& u) { return u.data->sameKind(*step.data); });
    if (!seen) unique.push_back(step);
  }
  return unique;
}

// The pointers lead into the caller's vector, so they hold only while it lives and is not
// reallocated.
std::vector<const Move*> whereTargetType(const std::vector<Move>& moves, MoveTargetType type) {
  std::vector<const Move*> out;
  for (const auto& m : moves) {
    if (m.targetType == type) out.push_back(&m);
  }
  return out;
}

}  // namespace morvane
