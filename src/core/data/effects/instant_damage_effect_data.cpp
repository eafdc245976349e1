/*
 * Turns the instant-effect event of a damage effect into damage to its bearer, then removes the
 * effect. Events for another piece or another kind of effect pass through unchanged.
 */
#include "data/effects/instant_damage_effect_data.h"

#include "data/effects/instant_effect_rules.h"
#include "models/piece.h"

namespace morvane {

InstantDamageEffectData::InstantDamageEffectData() {
  offerOnlyHookedKinds<InstantDamageEffectData>();
  name = "Damage";
  description = {text("Instantly damages the affected piece by"), strengthSpan()};
  color = 0xFFCF3B3B;
  icon = {fonts::kSolid, 0xE4DC};
  persistent = false;
  mergeType = EffectMergeType::stack;
  affectsOpponents = true;
  affectsAllies = false;
}

std::shared_ptr<const InstantDamageEffectData> InstantDamageEffectData::instance() {
  static const std::shared_ptr<const InstantDamageEffectData> kInstance(
      new InstantDamageEffectData());
  return kInstance;
}

EventPtr InstantDamageEffectData::resolveInstantEffectEvent(
    const std::shared_ptr<InstantEffectEvent>& e, AppliedEffect& effect) const {
  if (!instantEffectActs(*e, effect)) return e;
  // The strength comes from the effect the event carries, as the check above matches only bearer
  // and kind. The removal is listed after the damage, so the effect is spent by this one event.
  e->addPostEvents({makeEvent<DamagePieceEvent>(e->source, e->target, e->effect->strength, true),
                    makeEvent<RemoveEffectEvent>(e->effect)});
  return e;
}

}  // namespace morvane
