#include "data/effects/instant_haste_effect_data.h"

namespace morvane {

InstantHasteEffectData::InstantHasteEffectData() {
  name = "Haste";
  description = {text("Instantly increases the affected piece's speed by "), strengthSpan()};
  color = 0xFFDBA912;
  icon = {fonts::kSolid, 0xF0E7};
  persistent = false;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const InstantHasteEffectData> InstantHasteEffectData::instance() {
  static const std::shared_ptr<const InstantHasteEffectData> kInstance(
      new InstantHasteEffectData());
  return kInstance;
}

}  // namespace morvane
