#pragma once

#include <type_traits>
#include <typeinfo>

namespace morvane {

// Whether `object` is of kind K (or of a kind derived from K).
//
// The engine is linked statically into each program, so every class has exactly
// one type_info object and comparing their addresses decides "same class"
// without the name comparison the general operator== falls back to. Final kinds
// (every catalogue kind) take that path; bases need a real dynamic_cast.
template <class K, class T>
bool isKind(const T& object) {
  if constexpr (std::is_final_v<K>) {
    return &typeid(object) == &typeid(K);
  } else {
    return dynamic_cast<const K*>(&object) != nullptr;
  }
}

template <class T>
bool sameClass(const T& a, const T& b) {
  return &typeid(a) == &typeid(b);
}

}  // namespace morvane
