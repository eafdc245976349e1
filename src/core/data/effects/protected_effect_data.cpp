#include "data/effects/protected_effect_data.h"

namespace morvane {

ProtectedEffectData::ProtectedEffectData() {
  name = "Protected";
  description = {text("When the affected piece would take damage, the piece that applied this "
                      "effect takes it instead"),
                 lineBreak(), text("Loses"), bold("1"),
                 text("strength each time the effect triggers")};
  color = 0xFF3E6073;
  icon = {fonts::kRpg, 0xE95E};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const ProtectedEffectData> ProtectedEffectData::instance() {
  static const std::shared_ptr<const ProtectedEffectData> kInstance(new ProtectedEffectData());
  return kInstance;
}

}  // namespace morvane
