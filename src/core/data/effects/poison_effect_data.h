#pragma once

#include <memory>

#include "models/effect_data.h"

namespace morvane {

class PoisonEffectData final : public EffectData {
 public:
  // The catalogue's one object of this kind; patterns and chips share it.
  static std::shared_ptr<const PoisonEffectData> instance();

  EventPtr resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& e,
                                 AppliedEffect& effect) const override;

 private:
  PoisonEffectData();
};

}  // namespace morvane
