#pragma once

#include <memory>

#include "models/effect_data.h"

namespace morvane {

class InstantSlownessEffectData final : public EffectData {
 public:
  // The catalogue's one object of this kind; patterns and chips share it.
  static std::shared_ptr<const InstantSlownessEffectData> instance();

  EventPtr resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& e,
                                     AppliedEffect& effect) const override;

 private:
  InstantSlownessEffectData();
};

}  // namespace morvane
