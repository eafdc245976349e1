#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "models/achievement_data.h"
#include "models/json_read.h"

namespace morvane {

// The player's state for one achievement kind.
struct Achievement {
  AchievementDataPtr data;
  std::int64_t progress = 0;
  bool isNew = false;  // completed by the last round and not yet seen; never saved

  bool isComplete() const { return progress >= data->goal; }

  // {"data": title, "progress": integer}.
  nlohmann::ordered_json toJson() const;
  // `record` names the element in error messages. Throws JsonReadError for a
  // missing or mistyped member and for a title the catalogue does not know. A
  // progress no play can reach (negative, or beyond json_read::kMaxCount)
  // reads as 0 and is noted in `problems`.
  static Achievement fromJson(const nlohmann::ordered_json& json,
                              const AchievementCatalogue& catalogue,
                              std::string_view record = "Achievement",
                              ReadProblems* problems = nullptr);

  bool operator==(const Achievement& other) const {
    return *data == *other.data && progress == other.progress && isNew == other.isNew;
  }
};

}  // namespace morvane
