/*
 * Builds one shared list of effect kinds and finds an entry by scanning it in order. The list is
 * filled once in the constructor and is const afterwards, so callers can read it without copying.
 */
#include "services/effect_data_service.h"

#include "data/effects/effects.h"

namespace morvane {

const EffectDataService& EffectDataService::instance() {
  static const EffectDataService kInstance;
  return kInstance;
}

// The order written here is the order callers see in `effects`. findByName searches nothing but
// this list, so a new kind has to be added here before its name can be resolved.
EffectDataService::EffectDataService()
    : effects{
          MovementEffectData::instance(),      SpawnEffectData::instance(),
          InstantDamageEffectData::instance(), InstantHealEffectData::instance(),
          InstantShieldEffectData::instance(), InstantLeechEffectData::instance(),
          EmpowerEffectData::instance(),       WeakEffectData::instance(),
          ResilientEffectData::instance(),     VulnerableEffectData::instance(),
          ProtectedEffectData::instance(),     ThornedEffectData::instance(),
          InstantHasteEffectData::instance(),  InstantSlownessEffectData::instance(),
          RegrowthEffectData::instance(),      PoisonEffectData::instance(),
          CurseEffectData::instance(),         RecallEffectData::instance(),
          IncomeEffectData::instance(),        VaultEffectData::instance(),
      } {}

EffectDataPtr EffectDataService::findByName(std::string_view name) const {
  for (const auto& effect : effects) {
    if (effect->name == name) return effect;
  }
  return nullptr;
}

}  // namespace morvane
