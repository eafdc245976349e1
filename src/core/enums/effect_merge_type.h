/*
 * Names the ways of merging effects, with a text form for each.
 */
#pragma once

#include <string>

namespace morvane {

enum class EffectMergeType { overwrite, stack, max, min };

inline std::string toString(EffectMergeType t) {
  switch (t) {
    case EffectMergeType::overwrite: return "EffectMergeType.overwrite";
    case EffectMergeType::stack: return "EffectMergeType.stack";
    case EffectMergeType::max: return "EffectMergeType.max";
    case EffectMergeType::min: return "EffectMergeType.min";
  }
  // Reached only by a value outside the enum; without a default above, compilers can warn about an
  // unhandled enumerator.
  return "EffectMergeType.?";
}

}  // namespace morvane
