/*
 * Makes a piece's curse grow by 1 with each begin-turn event it resolves and kills the piece once
 * the strength reaches 5. Neither hook changes the piece or the strength itself: each adds a
 * follow-up event to the one it was given and returns that same event.
 */
#include "data/effects/curse_effect_data.h"

#include "models/piece.h"

namespace morvane {

CurseEffectData::CurseEffectData() {
  offerOnlyHookedKinds<CurseEffectData>();
  name = "Curse";
  description = {text("Effect strength increases each turn by"),
                 bold("1"),
                 lineBreak(),
                 text("Once the strength reaches"),
                 bold("5,"),
                 text("the affected piece instantly dies")};
  color = 0xFF222222;
  icon = {fonts::kSolid, 0xF54C};
  persistent = true;
  mergeType = EffectMergeType::stack;
  affectsOpponents = true;
  affectsAllies = false;
}

std::shared_ptr<const CurseEffectData> CurseEffectData::instance() {
  // The private constructor is out of reach of std::make_shared, hence the plain new; the static
  // is initialized once.
  static const std::shared_ptr<const CurseEffectData> kInstance(new CurseEffectData());
  return kInstance;
}

EventPtr CurseEffectData::resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& e,
                                                AppliedEffect& effect) const {
  e->addPostEvent(makeEvent<IncrementEffectStrengthEvent>(effect.shared_from_this(), 1));
  return e;
}

EventPtr CurseEffectData::resolveUpdateEffectEvent(const std::shared_ptr<UpdateEffectEvent>& e,
                                                   AppliedEffect& effect) const {
  // Compared by address, so an update of another curse is ignored. Strength 4 still returns here;
  // 5 goes on to the kill.
  if (e->effect.get() != &effect || effect.strength <= 4) return e;
  // Passes on the effect's source along with its target, so the kill can be put down to whoever
  // laid the curse.
  e->addPostEvent(makeEvent<KillPieceEvent>(effect.source(), effect.target()));
  return e;
}

}  // namespace morvane
