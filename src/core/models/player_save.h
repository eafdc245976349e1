#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/achievements.h"
#include "models/options.h"
#include "models/run_history.h"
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
  // The intro page's rule for a name: trimmed, 1 to 24 characters.
  static constexpr std::size_t kMaxNameLength = 24;
  // The name of a profile whose name is nothing but white space; the intro
  // page shows the same word as its hint.
  static constexpr std::string_view kDefaultPlayerName = "Player";

  std::string playerName;
  LocalDateTime createdDate;
  Options options;
  std::shared_ptr<const Achievements> achievements;
  std::shared_ptr<const Statistics> bestRoundStatistics;
  std::shared_ptr<const Statistics> cumulativeStatistics;
  // The latest finished rounds. Optional in the document: a profile written
  // before it existed reads as one without rounds, and a profile without
  // rounds is written without the member, as before.
  RunHistory runHistory;
  // Why parts of the document were read otherwise than it has them: a value
  // no play or setting can produce read as its default, a name cut to the
  // rule, a run history entry left out. Not written; the rest of the profile
  // reads as usual, and the save service keeps the file aside before the
  // profile replaces it.
  ReadProblems problems;

  // A new profile: default options, every achievement at 0, zeroed statistics.
  static PlayerSave create(std::string playerName, LocalDateTime createdDate,
                           const AchievementCatalogue& catalogue);

  // The six members in field order, then runHistory when it holds a round.
  nlohmann::ordered_json toJson() const;
  // The file's content: compact JSON in UTF-8.
  std::string encode() const;

  // Every member but runHistory is required, and members it does not know
  // are passed over. Throws JsonReadError naming the member at fault. A value
  // of the right kind that no play or setting can produce reads as its
  // default, a name outside the rule as `nameWithinRule` makes it, and a
  // broken run history entry is left out; each is noted in `problems`.
  // Achievements are looked up by title in `catalogue`.
  static PlayerSave fromJson(const nlohmann::ordered_json& json,
                             const AchievementCatalogue& catalogue);
  // Parses and reads a whole document. Any text, however broken, deep or long,
  // ends in a PlayerSave or a JsonReadError.
  static PlayerSave decode(std::string_view text, const AchievementCatalogue& catalogue);

  // `name` within the intro page's rule: white space trimmed, cut to
  // kMaxNameLength characters as the name field counts them (UTF-16 units,
  // never half a character), and kDefaultPlayerName when nothing is left.
  // `name` must be UTF-8, as every text the JSON reader gives is.
  static std::string nameWithinRule(std::string_view name);
};

}  // namespace morvane
