#pragma once

#include <memory>

#include "models/effect_data.h"

namespace morvane {

class CurseEffectData final : public EffectData {
 public:
  // The catalogue's one object of this kind; patterns and chips share it.
  static std::shared_ptr<const CurseEffectData> instance();

  EventPtr resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& e,
                                 AppliedEffect& effect) const override;
  EventPtr resolveUpdateEffectEvent(const std::shared_ptr<UpdateEffectEvent>& e,
                                    AppliedEffect& effect) const override;

 private:
  CurseEffectData();
};

}  // namespace morvane
