#include "data/effects/empower_effect_data.h"

namespace morvane {

EmpowerEffectData::EmpowerEffectData() {
  name = "Empower";
  description = {text("Empowers all effects applied by this piece by"), strengthSpan()};
  color = 0xFFFF8325;
  icon = {fonts::kSolid, 0xF6DE};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const EmpowerEffectData> EmpowerEffectData::instance() {
  static const std::shared_ptr<const EmpowerEffectData> kInstance(new EmpowerEffectData());
  return kInstance;
}

}  // namespace morvane
