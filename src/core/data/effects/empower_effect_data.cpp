/*
 * Strengthens the effects its bearer applies, until the turn ends. An add-effect event whose
 * source is the bearer is replaced by a stronger one, and an end-turn event brings the removal of
 * this effect.
 */
#include "data/effects/empower_effect_data.h"

#include "models/piece.h"

namespace morvane {

EmpowerEffectData::EmpowerEffectData() {
  offerOnlyHookedKinds<EmpowerEffectData>();
  name = "Empower";
  description = {text("Empowers all effects applied by this piece by"), strengthSpan()};
  color = 0xFFFF8325;
  icon = {fonts::kSolid, 0xF6DE};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const EmpowerEffectData> EmpowerEffectData::instance() {
  static const std::shared_ptr<const EmpowerEffectData> kInstance(new EmpowerEffectData());
  return kInstance;
}

EventPtr EmpowerEffectData::resolveAddEffectEvent(const std::shared_ptr<AddEffectEvent>& e,
                                                  AppliedEffect& effect) const {
  if (!samePiece(e->source, effect.target())) return e;
  // A new event takes the old one's place, and the original keeps its strength: adding strength 2
  // under an Empower of 3 gives 5.
  return makeEvent<AddEffectEvent>(e->data, e->source, e->target, e->strength + effect.strength);
}

EventPtr EmpowerEffectData::resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& e,
                                                AppliedEffect& effect) const {
  // Although marked persistent, the effect ends itself here, as a follow-up to the end of the
  // turn.
  e->addPostEvent(makeEvent<RemoveEffectEvent>(effect.shared_from_this()));
  return e;
}

}  // namespace morvane
