/*
 * Answers a hit on the bearer with damage to the attacker, while the original hit goes on
 * unchanged. A depth counter carried by damage events ends the exchange, and the effect is removed
 * at the end of the turn.
 */
#include "data/effects/thorned_effect_data.h"

#include "models/piece.h"

namespace morvane {

ThornedEffectData::ThornedEffectData() {
  offerOnlyHookedKinds<ThornedEffectData>();
  name = "Thorned";
  description = {text("When the affected piece would take damage, also damage the attacker by"),
                 strengthSpan()};
  color = 0xFF976273;
  icon = {fonts::kRpg, 0xEAB0};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const ThornedEffectData> ThornedEffectData::instance() {
  static const std::shared_ptr<const ThornedEffectData> kInstance(new ThornedEffectData());
  return kInstance;
}

EventPtr ThornedEffectData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                                    AppliedEffect& effect) const {
  // Damage without a source, such as Poison's, gets no answer.
  if (!samePiece(e->target, effect.target()) || !e->source || e->thornDepth >= kMaxThornDepth)
    return e;
  auto answer = makeEvent<DamagePieceEvent>(effect.target(), e->source, effect.strength, true);
  // A hit at depth 0 is answered at depth 1, which meets kMaxThornDepth, so two thorned pieces
  // cannot answer each other endlessly.
  answer->thornDepth = e->thornDepth + 1;
  e->addPostEvent(answer);
  return e;
}

EventPtr ThornedEffectData::resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& e,
                                                AppliedEffect& effect) const {
  e->addPostEvent(makeEvent<RemoveEffectEvent>(effect.shared_from_this()));
  return e;
}

}  // namespace morvane
