#pragma once

#include <memory>

#include "models/effect_data.h"

namespace morvane {

class ThornedEffectData final : public EffectData {
 public:
  // The catalogue's one object of this kind; patterns and chips share it.
  static std::shared_ptr<const ThornedEffectData> instance();

  EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& e,
                                   AppliedEffect& effect) const override;
  EventPtr resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& e,
                               AppliedEffect& effect) const override;
  // Thorns answer hits, not other thorns' answers.
  static constexpr int kMaxThornDepth = 1;

 private:
  ThornedEffectData();
};

}  // namespace morvane
