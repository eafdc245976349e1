/*
 * Builds the fixed list of achievement kinds once and hands it to the AchievementCatalogue base,
 * which does the rest.
 */
#include "services/achievement_data_service.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "data/achievements/achievements.h"

namespace morvane {

// The object is made on the first call, which the language keeps to one construction even with
// several threads, and later calls return the same one.
const AchievementDataService& AchievementDataService::instance() {
  static const AchievementDataService kInstance;
  return kInstance;
}

// The order written here is the order the catalogue receives, so moving a line changes it. A new
// kind has to be added to this list to be part of the catalogue. The entries are shared and const,
// so their users cannot change them.
AchievementDataService::AchievementDataService()
    : AchievementCatalogue({
          std::make_shared<const Lose1AchievementData>(),
          std::make_shared<const Win1AchievementData>(),
          std::make_shared<const Win3AchievementData>(),
          std::make_shared<const Win10AchievementData>(),
          std::make_shared<const Survive20AchievementData>(),
          std::make_shared<const Survive100AchievementData>(),
          std::make_shared<const Survive1000AchievementData>(),
          std::make_shared<const Deal300DamageAchievementData>(),
          std::make_shared<const Deal1000DamageAchievementData>(),
          std::make_shared<const Deal5000DamageAchievementData>(),
          std::make_shared<const Kill100AchievementData>(),
          std::make_shared<const Kill300AchievementData>(),
          std::make_shared<const Kill1000AchievementData>(),
          std::make_shared<const KingKill2AchievementData>(),
          std::make_shared<const KingKill5AchievementData>(),
          std::make_shared<const KingKill20AchievementData>(),
          std::make_shared<const Spend100AchievementData>(),
          std::make_shared<const Spend500AchievementData>(),
          std::make_shared<const Spend2500AchievementData>(),
      }) {}

}  // namespace morvane
