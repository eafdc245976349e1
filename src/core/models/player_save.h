#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "models/achievements.h"
#include "models/options.h"
#include "models/statistics.h"
#include "utils/date_time.h"

namespace morvane {

// The player's profile: the save file's one document. The achievements and the
// two statistics records are shared with their keepers when saving, so they are
// written as they stand at the moment of encoding.
struct PlayerSave {
  // A real profile is a few kilobytes; a file far beyond that is not one, and
  // refusing it keeps a broken or hostile file from exhausting memory.
  static constexpr std::size_t kMaxDocumentBytes = 4 * 1024 * 1024;

  std::string playerName;
  LocalDateTime createdDate;
  Options options;
  std::shared_ptr<const Achievements> achievements;
  std::shared_ptr<const Statistics> bestRoundStatistics;
  std::shared_ptr<const Statistics> cumulativeStatistics;

  // A new profile: default options, every achievement at 0, zeroed statistics.
  static PlayerSave create(std::string playerName, LocalDateTime createdDate,
                           const AchievementCatalogue& catalogue);

  // The six members in field order.
  nlohmann::ordered_json toJson() const;
  // The file's content: compact JSON in UTF-8.
  std::string encode() const;

  // Every member is required. Throws JsonReadError naming the member at fault.
  // Achievements are looked up by title in `catalogue`.
  static PlayerSave fromJson(const nlohmann::ordered_json& json,
                             const AchievementCatalogue& catalogue);
  // Parses and reads a whole document. Any text, however broken, deep or long,
  // ends in a PlayerSave or a JsonReadError.
  static PlayerSave decode(std::string_view text, const AchievementCatalogue& catalogue);
};

}  // namespace morvane
