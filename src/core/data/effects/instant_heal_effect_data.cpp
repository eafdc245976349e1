#include "data/effects/instant_heal_effect_data.h"

namespace morvane {

InstantHealEffectData::InstantHealEffectData() {
  name = "Heal";
  description = {text("Instantly heals the affected piece by"), strengthSpan(), lineBreak(),
                 text("Cannot heal over the piece's maximum HP")};
  color = 0xFF37B749;
  icon = {fonts::kSolid, 0xF004};
  persistent = false;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const InstantHealEffectData> InstantHealEffectData::instance() {
  static const std::shared_ptr<const InstantHealEffectData> kInstance(new InstantHealEffectData());
  return kInstance;
}

}  // namespace morvane
