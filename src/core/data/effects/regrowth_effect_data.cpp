/*
 * Heals the bearer at the start of a turn and loses one strength each time, the healing
 * counterpart of Poison with the same pair of queued events.
 */
#include "data/effects/regrowth_effect_data.h"

#include "models/piece.h"

namespace morvane {

RegrowthEffectData::RegrowthEffectData() {
  offerOnlyHookedKinds<RegrowthEffectData>();
  name = "Regrowth";
  description = {text("Heals the affected piece by"),
                 strengthSpan(),
                 text("at the start of the turn"),
                 lineBreak(),
                 text("Loses"),
                 bold("1"),
                 text("strength each turn")};
  color = 0xFF277E1F;
  icon = {fonts::kSolid, 0xF5BB};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const RegrowthEffectData> RegrowthEffectData::instance() {
  static const std::shared_ptr<const RegrowthEffectData> kInstance(new RegrowthEffectData());
  return kInstance;
}

EventPtr RegrowthEffectData::resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& e,
                                                   AppliedEffect& effect) const {
  // Strength 5 queues 5 healing and a decrement to 4, so the next turn queues 4. The heal is
  // created with the current strength, before the decrement has run.
  e->addPostEvents({makeEvent<HealPieceEvent>(effect.target(), effect.strength),
                    makeEvent<DecrementEffectStrengthEvent>(effect.shared_from_this(), 1)});
  return e;
}

}  // namespace morvane
