#include "kind_registry.h"

#include <typeinfo>

#include "services/effect_data_service.h"
#include "services/piece_data_service.h"
#include "utils/logger.h"

namespace morvane::sim {

const KindRegistry& KindRegistry::instance() {
  static const KindRegistry registry;
  return registry;
}

std::string KindRegistry::className(const PieceData& kind) {
  return Logger::typeName(typeid(kind));
}
std::string KindRegistry::className(const EffectData& kind) {
  return Logger::typeName(typeid(kind));
}

KindRegistry::KindRegistry() {
  const auto& catalogue = PieceDataService::instance();
  for (const auto& k : catalogue.playerPieces()) pieces_.emplace_back(className(*k), k);
  for (const auto& k : catalogue.enemyPieces) pieces_.emplace_back(className(*k), k);
  for (const auto& k : catalogue.bossPieces) pieces_.emplace_back(className(*k), k);
  for (const auto& e : EffectDataService::instance().effects)
    effects_.emplace_back(className(*e), e);
}

PieceDataPtr KindRegistry::piece(std::string_view name) const {
  for (const auto& [n, k] : pieces_) {
    if (n == name) return k;
  }
  return nullptr;
}

EffectDataPtr KindRegistry::effect(std::string_view name) const {
  for (const auto& [n, e] : effects_) {
    if (n == name) return e;
  }
  return nullptr;
}

}  // namespace morvane::sim
