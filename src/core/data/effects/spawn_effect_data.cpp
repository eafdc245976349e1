/*
 * Fills in the catalogue entry for Spawn and hands out its shared instance; the class overrides no
 * event hook, so the object is pure data with a description.
 */
#include "data/effects/spawn_effect_data.h"

namespace morvane {

SpawnEffectData::SpawnEffectData() {
  offerOnlyHookedKinds<SpawnEffectData>();
  name = "Spawn";
  description = {text("Allows player pieces to be placed on free tiles")};
  color = 0xFF5A7FA0;
  icon = {fonts::kSolid, 0xF439};
  persistent = false;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = false;
}

std::shared_ptr<const SpawnEffectData> SpawnEffectData::instance() {
  static const std::shared_ptr<const SpawnEffectData> kInstance(new SpawnEffectData());
  return kInstance;
}

}  // namespace morvane
