#pragma once

#include <memory>

#include "models/effect_data.h"

namespace morvane {

class VaultEffectData final : public EffectData {
 public:
  // The catalogue's one object of this kind; patterns and chips share it.
  static std::shared_ptr<const VaultEffectData> instance();

  EventPtr resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& e,
                                 AppliedEffect& effect) const override;

 private:
  VaultEffectData();
};

}  // namespace morvane
