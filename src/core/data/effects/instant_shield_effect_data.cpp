/*
 * Queues a shield for the target piece and then the effect's own removal, so one application pays
 * out through a single event. The constructor fills the catalogue entry, and the hook reads target
 * and strength from the event, not from the shared instance.
 */
#include "data/effects/instant_shield_effect_data.h"

#include "data/effects/instant_effect_rules.h"
#include "models/piece.h"

namespace morvane {

InstantShieldEffectData::InstantShieldEffectData() {
  offerOnlyHookedKinds<InstantShieldEffectData>();
  name = "Shield";
  description = {text("Instantly adds"), strengthSpan(),
                 text("temporary shields to the affected piece"), lineBreak(),
                 text("Shield effectively acts as bonus HP")};
  color = 0xFF2B93B1;
  icon = {fonts::kSolid, 0xF132};
  persistent = false;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const InstantShieldEffectData> InstantShieldEffectData::instance() {
  static const std::shared_ptr<const InstantShieldEffectData> kInstance(
      new InstantShieldEffectData());
  return kInstance;
}

EventPtr InstantShieldEffectData::resolveInstantEffectEvent(
    const std::shared_ptr<InstantEffectEvent>& e, AppliedEffect& effect) const {
  if (!instantEffectActs(*e, effect)) return e;
  // Strength 4 queues a shield of 4. The removal goes in the same batch, since the effect is not
  // persistent.
  e->addPostEvents({makeEvent<ShieldPieceEvent>(e->target, e->effect->strength),
                    makeEvent<RemoveEffectEvent>(e->effect)});
  return e;
}

}  // namespace morvane
