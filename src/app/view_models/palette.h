#pragma once

#include <QRgb>

// The few colours the C++ side of the views hands out, named once; the QML
// views take theirs from Palette.qml, which holds the same values.
namespace morvane::app::palette {

constexpr QRgb kInk = 0xFF2A2A2A;
constexpr QRgb kInkMuted = 0xFF777777;
constexpr QRgb kAccent = 0xFF067FD0;
constexpr QRgb kPawns = 0xFFF18100;

// A tile flashes, and the combat log colours a line, by what happened to a
// piece.
constexpr QRgb kDamage = 0xFFC63333;
constexpr QRgb kHeal = 0xFF29A23A;
constexpr QRgb kShield = 0xFF27A1DE;

}  // namespace morvane::app::palette
