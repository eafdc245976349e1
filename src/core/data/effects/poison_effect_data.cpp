/*
 * Damages the bearer at the start of a turn and wears off by one strength each time, using events
 * queued behind the turn event.
 */
#include "data/effects/poison_effect_data.h"

#include "models/piece.h"

namespace morvane {

PoisonEffectData::PoisonEffectData() {
  offerOnlyHookedKinds<PoisonEffectData>();
  name = "Poison";
  description = {text("At the start of the turn, damages this piece by"),
                 strengthSpan(),
                 lineBreak(),
                 text("Loses"),
                 bold("1"),
                 text("strength each turn")};
  color = 0xFF7D37A9;
  icon = {fonts::kRpg, 0xEABF};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = true;
  affectsAllies = false;
}

std::shared_ptr<const PoisonEffectData> PoisonEffectData::instance() {
  static const std::shared_ptr<const PoisonEffectData> kInstance(new PoisonEffectData());
  return kInstance;
}

EventPtr PoisonEffectData::resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& e,
                                                 AppliedEffect& effect) const {
  // Strength 3 queues 3 damage, then a decrement to 2, so the next turn queues 2. The damage has a
  // null source because no piece is attacking, which also leaves Thorned with nobody to answer.
  e->addPostEvents({makeEvent<DamagePieceEvent>(nullptr, effect.target(), effect.strength, true),
                    makeEvent<DecrementEffectStrengthEvent>(effect.shared_from_this(), 1)});
  return e;
}

}  // namespace morvane
