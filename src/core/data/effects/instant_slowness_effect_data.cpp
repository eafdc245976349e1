/*
 * Queues a one-time speed change for the piece that bears the effect, followed by the effect's
 * removal.
 */
#include "data/effects/instant_slowness_effect_data.h"

#include "models/piece.h"

namespace morvane {

InstantSlownessEffectData::InstantSlownessEffectData() {
  offerOnlyHookedKinds<InstantSlownessEffectData>();
  name = "Slowness";
  description = {text("Instantly decreases the affected piece's speed by "), strengthSpan()};
  color = 0xFF6D5137;
  icon = {fonts::kRegular, 0xF254};
  persistent = false;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const InstantSlownessEffectData> InstantSlownessEffectData::instance() {
  // Uses plain new because std::make_shared cannot reach the private constructor.
  static const std::shared_ptr<const InstantSlownessEffectData> kInstance(
      new InstantSlownessEffectData());
  return kInstance;
}

EventPtr InstantSlownessEffectData::resolveInstantEffectEvent(
    const std::shared_ptr<InstantEffectEvent>& e, AppliedEffect& effect) const {
  auto bearer = asBoardPiece(effect.target());
  // Needs a bearer on the board that is also the event's target; otherwise nothing is queued.
  if (!bearer || !samePiece(e->target, bearer)) return e;
  // The event takes a signed change, so strength 2 is passed as -2.
  e->addPostEvents({makeEvent<ChangePieceSpeedEvent>(bearer, -effect.strength),
                    makeEvent<RemoveEffectEvent>(e->effect)});
  return e;
}

}  // namespace morvane
