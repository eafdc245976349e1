#pragma once

#include <memory>

#include "models/effect_data.h"

namespace morvane {

class VulnerableEffectData final : public EffectData {
 public:
  // The catalogue's one object of this kind; patterns and chips share it.
  static std::shared_ptr<const VulnerableEffectData> instance();

  EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                   AppliedEffect& effect) const override;
  EventPtr resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& e,
                               AppliedEffect& effect) const override;

 private:
  VulnerableEffectData();
};

}  // namespace morvane
