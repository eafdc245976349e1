#pragma once

#include <memory>

#include "models/effect_data.h"

namespace morvane {

class SpawnEffectData final : public EffectData {
 public:
  // The catalogue's one object of this kind; patterns and chips share it.
  static std::shared_ptr<const SpawnEffectData> instance();

 private:
  SpawnEffectData();
};

}  // namespace morvane
