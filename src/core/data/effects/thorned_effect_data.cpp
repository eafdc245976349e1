#include "data/effects/thorned_effect_data.h"

namespace morvane {

ThornedEffectData::ThornedEffectData() {
  name = "Thorned";
  description = {text("When the affected piece would take damage, also damage the attacker by"),
                 strengthSpan()};
  color = 0xFF976273;
  icon = {fonts::kRpg, 0xEAB0};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const ThornedEffectData> ThornedEffectData::instance() {
  static const std::shared_ptr<const ThornedEffectData> kInstance(new ThornedEffectData());
  return kInstance;
}

}  // namespace morvane
