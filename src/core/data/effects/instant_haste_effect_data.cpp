/*
 * Turns an instant-effect event on the bearer into a speed change as large as this effect's
 * strength, followed by the removal of the effect the event carries.
 */
#include "data/effects/instant_haste_effect_data.h"

#include "models/piece.h"

namespace morvane {

InstantHasteEffectData::InstantHasteEffectData() {
  offerOnlyHookedKinds<InstantHasteEffectData>();
  name = "Haste";
  description = {text("Instantly increases the affected piece's speed by "), strengthSpan()};
  color = 0xFFDBA912;
  icon = {fonts::kSolid, 0xF0E7};
  persistent = false;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const InstantHasteEffectData> InstantHasteEffectData::instance() {
  static const std::shared_ptr<const InstantHasteEffectData> kInstance(
      new InstantHasteEffectData());
  return kInstance;
}

EventPtr InstantHasteEffectData::resolveInstantEffectEvent(
    const std::shared_ptr<InstantEffectEvent>& e, AppliedEffect& effect) const {
  auto bearer = asBoardPiece(effect.target());
  // Nothing happens when the target is not a board piece, or when the event is aimed at a piece
  // other than the bearer.
  if (!bearer || !samePiece(e->target, bearer)) return e;
  // The speed change is listed first and the removal second.
  e->addPostEvents({makeEvent<ChangePieceSpeedEvent>(bearer, effect.strength),
                    makeEvent<RemoveEffectEvent>(e->effect)});
  return e;
}

}  // namespace morvane
