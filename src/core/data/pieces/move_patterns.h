#pragma once

#include <array>
#include <span>
#include <vector>

#include "models/coord.h"
#include "models/effect.h"

namespace morvane {

// Offset lists that several kinds share. Their order is part of the content: it
// is the order of a kind's chains, and so the order in which its moves act.
namespace offsets {
// clang-format off
inline constexpr std::array<Coord, 4> O1{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
inline constexpr std::array<Coord, 4> O2{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
inline constexpr std::array<Coord, 4> D1{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
inline constexpr std::array<Coord, 4> D2{{{1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};
inline constexpr std::array<Coord, 8> K8{{
    {-2, -1}, {-1, -2}, {1, -2}, {2, -1},
    {2, 1}, {1, 2}, {-1, 2}, {-2, 1}}};
inline constexpr std::array<Coord, 12> R12{{
    {1, 2}, {2, 2}, {2, 1}, {1, -2}, {2, -2}, {2, -1},
    {-1, 2}, {-2, 2}, {-2, 1}, {-1, -2}, {-2, -2}, {-2, -1}}};
inline constexpr std::array<Coord, 8> M8{{
    {0, 2}, {1, 1}, {2, 0}, {1, -1},
    {0, -2}, {-1, -1}, {-2, 0}, {-1, 1}}};
inline constexpr std::array<Coord, 12> C12{{
    {-3, -1}, {-2, -2}, {-1, -3}, {1, -3}, {2, -2}, {3, -1},
    {3, 1}, {2, 2}, {1, 3}, {-1, 3}, {-2, 2}, {-3, 1}}};
inline constexpr std::array<Coord, 4> S4{{{0, -2}, {0, 2}, {-2, 0}, {2, 0}}};
inline constexpr std::array<Coord, 12> S12{{
    {0, -3}, {-1, -3}, {1, -3}, {0, 3}, {-1, 3}, {1, 3},
    {-3, 0}, {-3, -1}, {-3, 1}, {3, 0}, {3, -1}, {3, 1}}};
inline constexpr std::array<Coord, 12> S12b{{
    {0, -4}, {-1, -4}, {1, -4}, {0, 4}, {-1, 4}, {1, 4},
    {-4, 0}, {-4, -1}, {-4, 1}, {4, 0}, {4, -1}, {4, 1}}};
inline constexpr std::array<Coord, 12> F12{{
    {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -2}, {2, 0},
    {0, 2}, {-2, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
// clang-format on
}  // namespace offsets

// One chain along `dir`, a step at each of `distances` (in order), so that the
// first occupied tile cuts off the rest of the line.
MoveChain ray(const EffectDataPtr& effect, Coord dir, const std::vector<int>& distances,
              int strength);

// A chain of one step: nothing can block it but its own tile.
MoveChain single(const EffectDataPtr& effect, Coord offset, int strength);

// Appends a ray along each direction of `dirs`.
void addRays(std::vector<MoveChain>& moves, const EffectDataPtr& effect,
             std::span<const Coord> dirs, const std::vector<int>& distances, int strength);

// Appends a single at each offset of `at`.
void addSingles(std::vector<MoveChain>& moves, const EffectDataPtr& effect,
                std::span<const Coord> at, int strength);

}  // namespace morvane
