#include "services/forecast.h"

#include <array>

#include "data/effects/effects.h"
#include "models/kind.h"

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

}  // namespace

std::optional<Harm> harmOf(const EffectData& effect) {
  for (const HarmRow& row : kHarmful) {
    if (row.matches(effect)) return Harm{row.summed};
  }
  return std::nullopt;
}

}  // namespace morvane
