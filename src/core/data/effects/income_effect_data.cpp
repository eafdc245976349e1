/*
 * Pays out extra pawns, as many as the effect's strength, as a follow-up to the death of an enemy
 * piece.
 */
#include "data/effects/income_effect_data.h"

#include "models/piece.h"

namespace morvane {

IncomeEffectData::IncomeEffectData() {
  offerOnlyHookedKinds<IncomeEffectData>();
  name = "Income";
  description = {text("Gain"), strengthSpan(), text("extra pawns when an enemy piece dies")};
  color = 0xFFB35431;
  icon = {fonts::kSolid, 0xF0D6};
  persistent = true;
  mergeType = EffectMergeType::max;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const IncomeEffectData> IncomeEffectData::instance() {
  static const std::shared_ptr<const IncomeEffectData> kInstance(new IncomeEffectData());
  return kInstance;
}

EventPtr IncomeEffectData::resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& e,
                                                 AppliedEffect& effect) const {
  // Only the victim's side is checked, not the killer or the bearer: at strength 3, any enemy
  // death this hook resolves posts a gain of 3.
  if (e->piece->isPlayer()) return e;
  e->addPostEvent(makeEvent<GainPawnsEvent>(effect.strength));
  return e;
}

}  // namespace morvane
