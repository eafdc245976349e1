/*
 * Linear scans over piece and effect lists, in which list order decides between several matches.
 */
#include "models/piece_search.h"

namespace morvane {

bool anyAtCoord(const std::vector<BoardPiecePtr>& pieces, const std::optional<Coord>& c) {
  return firstAtCoord(pieces, c) != nullptr;
}

BoardPiecePtr firstAtCoord(const std::vector<BoardPiecePtr>& pieces,
                           const std::optional<Coord>& c) {
  // An absent coordinate matches no piece, not even in a full list, so anyAtCoord answers false
  // for it.
  if (!c) return nullptr;
  for (const auto& p : pieces) {
    if (p->coord == *c) return p;
  }
  return nullptr;
}

AppliedEffectPtr firstDataType(const std::vector<AppliedEffectPtr>& effects,
                               const EffectData& data) {
  for (const auto& e : effects) {
    if (e->data->sameKind(data)) return e;
  }
  return nullptr;
}

}  // namespace morvane
