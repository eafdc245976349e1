#include "data/effects/weak_effect_data.h"

namespace morvane {

WeakEffectData::WeakEffectData() {
  name = "Weak";
  description = {text("Weakens all effects applied by this piece by"), strengthSpan(), lineBreak(),
                 text("Strength cannot fall below"), bold("1")};
  color = 0xFFE97DD3;
  icon = {fonts::kRpg, 0xEA6A};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = true;
  affectsAllies = false;
}

std::shared_ptr<const WeakEffectData> WeakEffectData::instance() {
  static const std::shared_ptr<const WeakEffectData> kInstance(new WeakEffectData());
  return kInstance;
}

}  // namespace morvane
