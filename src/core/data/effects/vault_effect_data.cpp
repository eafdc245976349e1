/*
 * Charges the player pawns when the piece bearing the effect is killed; the kill event itself
 * passes on unchanged.
 */
#include "data/effects/vault_effect_data.h"

#include "models/piece.h"

namespace morvane {

VaultEffectData::VaultEffectData() {
  offerOnlyHookedKinds<VaultEffectData>();
  name = "Vault";
  description = {text("Lose"), strengthSpan(),
                 text("pawns when the affected piece is removed from the board")};
  color = 0xFF744E44;
  icon = {fonts::kSolid, 0xE2C5};
  persistent = true;
  mergeType = EffectMergeType::max;
  affectsOpponents = false;
  affectsAllies = true;
}

std::shared_ptr<const VaultEffectData> VaultEffectData::instance() {
  static const std::shared_ptr<const VaultEffectData> kInstance(new VaultEffectData());
  return kInstance;
}

EventPtr VaultEffectData::resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& e,
                                                AppliedEffect& effect) const {
  // Kills of other pieces reach this hook too and must cost nothing.
  if (!samePiece(e->piece, effect.target())) return e;
  // The price is the effect's strength: a strength of 4 queues a spend of 4 pawns.
  e->addPostEvent(makeEvent<SpendPawnsEvent>(effect.strength));
  return e;
}

}  // namespace morvane
