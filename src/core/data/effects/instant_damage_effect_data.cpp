#include "data/effects/instant_damage_effect_data.h"

namespace morvane {

InstantDamageEffectData::InstantDamageEffectData() {
  name = "Damage";
  description = {text("Instantly damages the affected piece by"), strengthSpan()};
  color = 0xFFCF3B3B;
  icon = {fonts::kSolid, 0xE4DC};
  persistent = false;
  mergeType = EffectMergeType::stack;
  affectsOpponents = true;
  affectsAllies = false;
}

std::shared_ptr<const InstantDamageEffectData> InstantDamageEffectData::instance() {
  static const std::shared_ptr<const InstantDamageEffectData> kInstance(
      new InstantDamageEffectData());
  return kInstance;
}

}  // namespace morvane
