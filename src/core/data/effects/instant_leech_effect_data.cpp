/*
 * Queues damage to the piece the effect landed on, an equal heal for the piece that applied it,
 * and the effect's own removal. The shared instance holds just catalogue data; strength and both
 * pieces are read from the event.
 */
#include "data/effects/instant_leech_effect_data.h"

#include "data/effects/instant_effect_rules.h"
#include "models/piece.h"

namespace morvane {

InstantLeechEffectData::InstantLeechEffectData() {
  offerOnlyHookedKinds<InstantLeechEffectData>();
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

EventPtr InstantLeechEffectData::resolveInstantEffectEvent(
    const std::shared_ptr<InstantEffectEvent>& e, AppliedEffect& effect) const {
  if (!instantEffectActs(*e, effect)) return e;
  const int strength = e->effect->strength;
  // With strength 3 this queues 3 damage and 3 healing. The heal takes the effect's strength, so a
  // damage hook that changes the hit does not change it.
  e->addPostEvents({makeEvent<DamagePieceEvent>(e->source, e->target, strength, true),
                    makeEvent<HealPieceEvent>(e->source, strength),
                    makeEvent<RemoveEffectEvent>(e->effect)});
  return e;
}

}  // namespace morvane
