/*
 * Fills in the catalogue entry for the effect that piece move lists use for walking, and hands out
 * its one shared instance, which is built on the first call to instance().
 */
#include "data/effects/movement_effect_data.h"

namespace morvane {

MovementEffectData::MovementEffectData() {
  offerOnlyHookedKinds<MovementEffectData>();
  name = "Movement";
  description = {text("Allows the piece to move to free tiles")};
  color = 0xFFE2AA3E;
  icon = {fonts::kSolid, 0xF70C};
  persistent = false;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = false;
}

std::shared_ptr<const MovementEffectData> MovementEffectData::instance() {
  static const std::shared_ptr<const MovementEffectData> kInstance(new MovementEffectData());
  return kInstance;
}

}  // namespace morvane
