/*
 * Decides when two achievement descriptions are the same and finds one by title.
 */
#include "models/achievement_data.h"

#include <stdexcept>
#include <typeinfo>

namespace morvane {

bool AchievementData::operator==(const AchievementData& other) const {
  // typeid sees the derived class here, so two different kinds stay unequal even with the same
  // title.
  return this == &other || (typeid(*this) == typeid(other) && title == other.title);
}

// The reference points into the catalogue's own list, so it must not outlive the catalogue.
const AchievementDataPtr& AchievementCatalogue::getAchievementData(std::string_view title) const {
  for (const auto& data : achievements) {
    if (data->title == title) return data;
  }
  throw std::invalid_argument("Unknown achievement: \"" + std::string(title) + "\"");
}

}  // namespace morvane
