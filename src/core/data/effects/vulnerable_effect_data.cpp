#include "data/effects/vulnerable_effect_data.h"

namespace morvane {

VulnerableEffectData::VulnerableEffectData() {
  name = "Vulnerable";
  description = {text("When the affected piece would take damage, increase it by"), strengthSpan()};
  color = 0xFFAE557B;
  icon = {fonts::kSolid, 0xF7A9};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = true;
  affectsAllies = false;
}

std::shared_ptr<const VulnerableEffectData> VulnerableEffectData::instance() {
  static const std::shared_ptr<const VulnerableEffectData> kInstance(new VulnerableEffectData());
  return kInstance;
}

}  // namespace morvane
