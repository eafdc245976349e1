#pragma once

#include <QString>

#pragma push_macro("slots")
#undef slots
#include "providers/turn_forecast.h"
#pragma pop_macro("slots")

namespace morvane::app {

// The forecast of the coming turn in the player's words.

// What the turn does to the king: "Your king is safe this turn", its hit
// points after it, or who kills it, in the order their blows land.
QString kingForecastText(const TurnForecast& turn);
// What the turn does to one piece and what its blows do: "Rook: takes 1 (3 of
// 4 left), deals 2 to Frog".
QString pieceForecastText(const TurnForecast& turn, const PieceForecast& piece);
// What placing a piece of `kind` changes: the king's fate and the player's
// pieces it costs, whichever side deals the blow.
QString dropForecastText(const PieceData& kind, const TurnForecast& with,
                         const ForecastChange& change);

}  // namespace morvane::app
