#pragma once

#include <memory>

#include "models/effect_data.h"

namespace morvane {

class WeakEffectData final : public EffectData {
 public:
  // The catalogue's one object of this kind; patterns and chips share it.
  static std::shared_ptr<const WeakEffectData> instance();

  EventPtr resolveAddEffectEvent(const std::shared_ptr<AddEffectEvent>& e,
                                 AppliedEffect& effect) const override;
  EventPtr resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& e,
                               AppliedEffect& effect) const override;

 private:
  WeakEffectData();
};

}  // namespace morvane
