#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "models/coord.h"
#include "models/piece.h"

namespace morvane {

// Searches over piece and effect lists: each returns the first match in list order
// or null, and none throws.

bool anyAtCoord(const std::vector<BoardPiecePtr>& pieces, const std::optional<Coord>& c);
BoardPiecePtr firstAtCoord(const std::vector<BoardPiecePtr>& pieces, const std::optional<Coord>& c);

// The first piece whose kind is K or derives from K.
template <class K, class P>
std::shared_ptr<P> firstDataType(const std::vector<std::shared_ptr<P>>& pieces) {
  for (const auto& p : pieces) {
    if (p && isKind<K>(*p->data)) return p;
  }
  return nullptr;
}

// The first effect of exactly the kind of `data`.
AppliedEffectPtr firstDataType(const std::vector<AppliedEffectPtr>& effects,
                               const EffectData& data);

}  // namespace morvane
