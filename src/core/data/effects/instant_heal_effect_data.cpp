/*
 * Turns the instant-effect event of a heal effect into healing of its bearer, then removes the
 * effect. Events for another piece or another kind of effect pass through unchanged.
 */
#include "data/effects/instant_heal_effect_data.h"

#include "data/effects/instant_effect_rules.h"
#include "models/piece.h"

namespace morvane {

InstantHealEffectData::InstantHealEffectData() {
  offerOnlyHookedKinds<InstantHealEffectData>();
  name = "Heal";
  description = {text("Instantly heals the affected piece by"), strengthSpan(), lineBreak(),
                 text("Cannot heal over the piece's maximum HP")};
  color = 0xFF37B749;
  icon = {fonts::kSolid, 0xF004};
  persistent = false;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const InstantHealEffectData> InstantHealEffectData::instance() {
  static const std::shared_ptr<const InstantHealEffectData> kInstance(new InstantHealEffectData());
  return kInstance;
}

EventPtr InstantHealEffectData::resolveInstantEffectEvent(
    const std::shared_ptr<InstantEffectEvent>& e, AppliedEffect& effect) const {
  if (!instantEffectActs(*e, effect)) return e;
  // Posts the effect's full strength: the maximum-HP limit named in the description is not applied
  // in this hook. Unlike the damage kind, the heal event is given no source, only the target and
  // the amount.
  e->addPostEvents({makeEvent<HealPieceEvent>(e->target, e->effect->strength),
                    makeEvent<RemoveEffectEvent>(e->effect)});
  return e;
}

}  // namespace morvane
