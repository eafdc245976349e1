#include "models/achievement_data.h"

#include <typeinfo>

namespace morvane {

bool AchievementData::operator==(const AchievementData& other) const {
  return this == &other || (typeid(*this) == typeid(other) && title == other.title);
}

}  // namespace morvane
