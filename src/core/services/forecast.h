#pragma once

#include <optional>

#include "models/effect_data.h"

namespace morvane {

// Which effects harm the piece they land on: what the forecast of a turn
// (providers/turn_forecast.h) calls harm beyond lost hit points.

// How an effect harms the piece it lands on. Damage-dealing kinds are summed
// by their strength; the others (a curse, a poison, a slowness) harm in ways
// a sum cannot say, so a forecast names them instead.
struct Harm {
  bool summed = false;
};
// The harm an effect does to its target, or none for an effect that helps
// its target or only marks a tile. The one table of harmful effects.
std::optional<Harm> harmOf(const EffectData& effect);

}  // namespace morvane
