#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace morvane {

// A random (version 4) UUID. Kept as 128 bits so that comparing and hashing
// pieces costs two integer operations; `toString` gives the 36-character text.
struct Uuid {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;

  static Uuid v4();
  std::string toString() const;
  bool operator==(const Uuid&) const = default;
};

struct UuidHash {
  std::size_t operator()(const Uuid& u) const noexcept {
    return std::hash<std::uint64_t>{}(u.hi ^ (u.lo * 0x9E3779B97F4A7C15ull));
  }
};

}  // namespace morvane
