#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "enums/effect_merge_type.h"
#include "models/event_resolver.h"
#include "models/icon.h"
#include "models/kind.h"
#include "models/span_data.h"

namespace morvane {

class AppliedEffect;

// The immutable description of an effect kind; one derived class per kind. Kinds
// compare by class, never by object identity. Hooks see the applied effect that
// carries the data as their context.
class EffectData : public EventResolver<AppliedEffect> {
 public:
  std::string name;
  Spans description;
  Color color = 0;
  IconGlyph icon;
  bool persistent = false;
  EffectMergeType mergeType = EffectMergeType::stack;
  bool affectsOpponents = false;
  bool affectsAllies = false;

  // Same effect kind: the same class.
  bool sameKind(const EffectData& other) const { return sameClass<EffectData>(*this, other); }
  // A marker ("Movement", "Spawn") never applies to a piece; it marks free tiles.
  bool isMarker() const { return !affectsOpponents && !affectsAllies; }

 protected:
  EffectData() = default;
};

using EffectDataPtr = std::shared_ptr<const EffectData>;

}  // namespace morvane
