/*
 * Fills in the catalogue entry for Resilient, persistent, stacking and flagged for opponents but
 * not allies, and hands out one shared instance that is built on the first call.
 */
#include "data/effects/resilient_effect_data.h"

namespace morvane {

ResilientEffectData::ResilientEffectData() {
  offerOnlyHookedKinds<ResilientEffectData>();
  name = "Resilient";
  description = {text("When the affected piece would take damage, reduce it by"), strengthSpan()};
  color = 0xFF437E64;
  icon = {fonts::kSolid, 0xF6FC};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = true;
  affectsAllies = false;
}

std::shared_ptr<const ResilientEffectData> ResilientEffectData::instance() {
  static const std::shared_ptr<const ResilientEffectData> kInstance(new ResilientEffectData());
  return kInstance;
}

}  // namespace morvane
