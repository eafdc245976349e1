#pragma once

#include <string_view>
#include <vector>

#include "models/effect_data.h"

namespace morvane {

// The effect kinds in display order: the catalogue screen lists them this way,
// and recorded effect names are looked up here.
class EffectDataService {
 public:
  static const EffectDataService& instance();

  const std::vector<EffectDataPtr> effects;

  // The first kind called `name`, or null when none is. Statistics store effect
  // names, so this is how a recorded name gets its icon and colour back.
  EffectDataPtr findByName(std::string_view name) const;

 private:
  EffectDataService();
};

}  // namespace morvane
