/*
 * Pins which effects of EffectDataService harmOf reports as harmful, and which of those it marks
 * as summed, by joining their names in table order into one string each.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/effect_data_service.h"
#include "services/forecast.h"

namespace morvane {
namespace {

TEST(ForecastTest, TheHarmfulEffectTableNamesWhatHurtsItsTarget) {
  std::string harmful, summed;
  for (const auto& effect : EffectDataService::instance().effects) {
    if (const auto harm = harmOf(*effect)) {
      harmful += effect->name + " ";
      if (harm->summed) summed += effect->name + " ";
    }
  }
  EXPECT_EQ(harmful, "Damage Leech Weak Vulnerable Slowness Poison Curse ");
  EXPECT_EQ(summed, "Damage Leech ");
}

}  // namespace
}  // namespace morvane
