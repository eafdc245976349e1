#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "models/effect_data.h"
#include "models/piece_data.h"

namespace morvane::sim {

// Piece and effect kinds by class name ("PlayerRook1PieceData"), as scenario
// files name them.
class KindRegistry {
 public:
  static const KindRegistry& instance();

  PieceDataPtr piece(std::string_view className) const;    // null when unknown
  EffectDataPtr effect(std::string_view className) const;  // null when unknown
  static std::string className(const PieceData& kind);
  static std::string className(const EffectData& kind);

 private:
  KindRegistry();
  std::vector<std::pair<std::string, PieceDataPtr>> pieces_;
  std::vector<std::pair<std::string, EffectDataPtr>> effects_;
};

}  // namespace morvane::sim
