/*
 * Sends the affected piece off the board by queuing a recall event, except for the king or a
 * bearer that is not on the board, where the effect just removes itself.
 */
#include "data/effects/recall_effect_data.h"

#include "data/pieces/player_pieces/player_king_piece_data.h"
#include "models/piece.h"
#include "models/piece_search.h"

namespace morvane {

RecallEffectData::RecallEffectData() {
  offerOnlyHookedKinds<RecallEffectData>();
  name = "Recall";
  description = {text("The affected piece returns the player's inventory"), lineBreak(),
                 text("If there is no more space, the piece disappears"), lineBreak(),
                 text("Does not affect the king piece")};
  color = 0xFF3CBDB6;
  icon = {fonts::kSolid, 0xF0E2};
  persistent = false;
  mergeType = EffectMergeType::max;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const RecallEffectData> RecallEffectData::instance() {
  static const std::shared_ptr<const RecallEffectData> kInstance(new RecallEffectData());
  return kInstance;
}

EventPtr RecallEffectData::resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& e,
                                                     AppliedEffect& effect) const {
  // Compares addresses, so another Recall effect on the same or a different piece does not react
  // to this event.
  if (e->effect.get() != &effect) return e;
  auto bearer = asBoardPiece(effect.target());
  // The king never leaves the board this way; the effect only removes itself.
  if (!bearer || isKind<PlayerKingPieceData>(*e->target->data)) {
    e->addPostEvent(makeEvent<RemoveEffectEvent>(e->effect));
  } else {
    // Unlike the branch above, this queues no removal of the effect, just the recall of its
    // bearer.
    e->addPostEvent(makeEvent<RecallPieceEvent>(bearer));
  }
  return e;
}

}  // namespace morvane
