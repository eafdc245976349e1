/*
 * Raises damage aimed at the bearer by the effect's strength, and removes the effect at the end of
 * the turn. The hook returns a new damage event in place of the one it was given.
 */
#include "data/effects/vulnerable_effect_data.h"

#include "models/piece.h"

namespace morvane {

VulnerableEffectData::VulnerableEffectData() {
  offerOnlyHookedKinds<VulnerableEffectData>();
  name = "Vulnerable";
  description = {text("When the affected piece would take damage, increase it by"), strengthSpan()};
  color = 0xFFAE557B;
  icon = {fonts::kSolid, 0xF7A9};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = true;
  affectsAllies = false;
}

std::shared_ptr<const VulnerableEffectData> VulnerableEffectData::instance() {
  static const std::shared_ptr<const VulnerableEffectData> kInstance(new VulnerableEffectData());
  return kInstance;
}

EventPtr VulnerableEffectData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                                       AppliedEffect& effect) const {
  if (!samePiece(e->target, effect.target())) return e;
  // A hit of 3 against strength 2 becomes a hit of 5, with the same source and target.
  auto raised =
      makeEvent<DamagePieceEvent>(e->source, e->target, e->damage + effect.strength, true);
  // The new event does not inherit the depth by itself; without this copy a thorn answer could be
  // answered again.
  raised->thornDepth = e->thornDepth;
  return raised;
}

EventPtr VulnerableEffectData::resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& e,
                                                   AppliedEffect& effect) const {
  e->addPostEvent(makeEvent<RemoveEffectEvent>(effect.shared_from_this()));
  return e;
}

}  // namespace morvane
