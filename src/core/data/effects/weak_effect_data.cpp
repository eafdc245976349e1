/*
 * Weakens the effects that the bearer applies to others or itself by replacing each add-effect
 * event with a weaker one, until the end of the turn.
 */
#include "data/effects/weak_effect_data.h"

#include <algorithm>

#include "models/piece.h"

namespace morvane {

WeakEffectData::WeakEffectData() {
  offerOnlyHookedKinds<WeakEffectData>();
  name = "Weak";
  description = {text("Weakens all effects applied by this piece by"), strengthSpan(), lineBreak(),
                 text("Strength cannot fall below"), bold("1")};
  color = 0xFFE97DD3;
  icon = {fonts::kRpg, 0xEA6A};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = true;
  affectsAllies = false;
}

std::shared_ptr<const WeakEffectData> WeakEffectData::instance() {
  static const std::shared_ptr<const WeakEffectData> kInstance(new WeakEffectData());
  return kInstance;
}

EventPtr WeakEffectData::resolveAddEffectEvent(const std::shared_ptr<AddEffectEvent>& e,
                                               AppliedEffect& effect) const {
  // Matches the source, not the target: effects the bearer receives from other pieces keep their
  // strength.
  if (!samePiece(e->source, effect.target())) return e;
  // With Weak at 2, an effect of 5 is applied at 3, while one of 2 would reach 0 and is held at 1.
  return makeEvent<AddEffectEvent>(e->data, e->source, e->target,
                                   std::max(1, e->strength - effect.strength));
}

EventPtr WeakEffectData::resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& e,
                                             AppliedEffect& effect) const {
  e->addPostEvent(makeEvent<RemoveEffectEvent>(effect.shared_from_this()));
  return e;
}

}  // namespace morvane
