/*
 * Names the three kinds of move target, with a prefixed text form and a fallback for values
 * outside the enum.
 */
#pragma once

#include <string>

namespace morvane {

enum class MoveTargetType { valid, invalid, blank };

inline std::string toString(MoveTargetType t) {
  switch (t) {
    case MoveTargetType::valid: return "MoveTargetType.valid";
    case MoveTargetType::invalid: return "MoveTargetType.invalid";
    case MoveTargetType::blank: return "MoveTargetType.blank";
  }
  return "MoveTargetType.?";
}

}  // namespace morvane
