#pragma once

#include <memory>

#include "models/events.h"
#include "models/piece.h"

namespace morvane {

// The instant kinds act from their own InstantEffectEvent, on their bearer.
inline bool instantEffectActs(const InstantEffectEvent& e, const AppliedEffect& effect) {
  return samePiece(e.target, effect.target()) && e.effect && e.effect->data->sameKind(*effect.data);
}

}  // namespace morvane
