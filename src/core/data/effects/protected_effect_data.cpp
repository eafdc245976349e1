/*
 * Moves a hit from the protected piece to the piece that applied the effect, at the cost of one
 * strength. The original damage event is swapped for an empty one that carries the redirected hit,
 * and what is left of the effect goes at the end of the turn.
 */
#include "data/effects/protected_effect_data.h"

#include "models/piece.h"

namespace morvane {

ProtectedEffectData::ProtectedEffectData() {
  offerOnlyHookedKinds<ProtectedEffectData>();
  name = "Protected";
  description = {text("When the affected piece would take damage, the piece that applied this "
                      "effect takes it instead"),
                 lineBreak(), text("Loses"), bold("1"),
                 text("strength each time the effect triggers")};
  color = 0xFF3E6073;
  icon = {fonts::kRpg, 0xE95E};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const ProtectedEffectData> ProtectedEffectData::instance() {
  static const std::shared_ptr<const ProtectedEffectData> kInstance(new ProtectedEffectData());
  return kInstance;
}

EventPtr ProtectedEffectData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                                      AppliedEffect& effect) const {
  auto applier = effect.source();
  // The hit stays where it is if the applier is missing or no longer active.
  if (!samePiece(e->target, effect.target()) || !e->allowsRedirect || !applier || !applier->active)
    return e;
  // Built with redirecting off, so a Protected effect on the applier leaves this event alone.
  auto redirected = makeEvent<DamagePieceEvent>(e->source, applier, e->damage, false);
  // Keeps a redirected thorn answer counted as an answer.
  redirected->thornDepth = e->thornDepth;
  auto replacement = makeEvent<VoidEvent>();
  replacement->addPostEvents(
      {redirected, makeEvent<DecrementEffectStrengthEvent>(effect.shared_from_this(), 1)});
  return replacement;
}

EventPtr ProtectedEffectData::resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& e,
                                                  AppliedEffect& effect) const {
  e->addPostEvent(makeEvent<RemoveEffectEvent>(effect.shared_from_this()));
  return e;
}

}  // namespace morvane
