#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

namespace morvane {

// An integer tile of the unbounded grid.
struct Coord {
  std::int64_t x = 0;
  std::int64_t y = 0;

  constexpr Coord() = default;
  constexpr Coord(std::int64_t x_, std::int64_t y_) : x(x_), y(y_) {}

  constexpr Coord operator+(const Coord& o) const { return {x + o.x, y + o.y}; }
  constexpr Coord operator-(const Coord& o) const { return {x - o.x, y - o.y}; }
  constexpr Coord operator*(std::int64_t k) const { return {x * k, y * k}; }
  constexpr bool operator==(const Coord& o) const = default;

  // Manhattan distance.
  static constexpr std::int64_t distance(const Coord& a, const Coord& b) {
    return abs64(a.x - b.x) + abs64(a.y - b.y);
  }
  // Chebyshev distance: a diagonal step counts as one.
  static constexpr std::int64_t cardinalDistance(const Coord& a, const Coord& b) {
    auto dx = abs64(a.x - b.x), dy = abs64(a.y - b.y);
    return dx > dy ? dx : dy;
  }

  // "(x, y)", e.g. "(-1, 2)".
  // Appended piece by piece: GCC 12 at -O3 warns (a false -Wrestrict) of a
  // literal put in front of a temporary string.
  std::string toString() const {
    std::string text(1, '(');
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    text += ')';
    return text;
  }

 private:
  static constexpr std::int64_t abs64(std::int64_t v) { return v < 0 ? -v : v; }
};

struct CoordHash {
  std::size_t operator()(const Coord& c) const noexcept {
    return std::hash<std::int64_t>{}(c.x) ^ std::hash<std::int64_t>{}(c.y);
  }
};

}  // namespace morvane

template <>
struct std::hash<morvane::Coord> : morvane::CoordHash {};
