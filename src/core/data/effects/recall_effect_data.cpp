#include "data/effects/recall_effect_data.h"

namespace morvane {

RecallEffectData::RecallEffectData() {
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

}  // namespace morvane
