#include "data/effects/instant_leech_effect_data.h"

namespace morvane {

InstantLeechEffectData::InstantLeechEffectData() {
  name = "Leech";
  description = {text("Instantly damages the affected piece by"), strengthSpan(),
                 text("and heals the piece that applied the effect by"), strengthSpan()};
  color = 0xFF5F0B1F;
  icon = {fonts::kSolid, 0xF043};
  persistent = false;
  mergeType = EffectMergeType::stack;
  affectsOpponents = true;
  affectsAllies = true;
}

std::shared_ptr<const InstantLeechEffectData> InstantLeechEffectData::instance() {
  static const std::shared_ptr<const InstantLeechEffectData> kInstance(
      new InstantLeechEffectData());
  return kInstance;
}

}  // namespace morvane
