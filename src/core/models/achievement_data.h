#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/event.h"
#include "models/icon.h"
#include "models/span_data.h"

namespace morvane {

// An achievement's badge: one glyph, in `color` or, when that is none, in the
// icon colour of whatever surrounds it.
struct AchievementGraphic {
  IconGlyph icon;
  std::optional<Color> color;
  bool operator==(const AchievementGraphic&) const = default;
};

// The constant description of one achievement kind; one derived class per kind.
// The title is its identity in the save file.
class AchievementData {
 public:
  virtual ~AchievementData() = default;
  AchievementData(const AchievementData&) = delete;
  AchievementData& operator=(const AchievementData&) = delete;

  std::string title;
  std::string label;  // the badge text on its tile
  Spans description;
  std::int64_t goal = 1;

  // What the round whose handled events are `roundEvents` adds to the
  // progress; never negative.
  virtual std::int64_t computeRoundProgress(const std::vector<EventPtr>& roundEvents) const = 0;
  // The kinds of event computeRoundProgress reads: it answers the same for
  // the round's events of these kinds alone. Every kind, unless a kind says
  // fewer.
  EventKindSet reads() const { return reads_; }
  AchievementGraphic buildGraphic(std::optional<Color> color = std::nullopt) const {
    return AchievementGraphic{icon_, color};
  }

  // The same object, or the same kind with the same title.
  bool operator==(const AchievementData& other) const;

 protected:
  AchievementData() = default;
  IconGlyph icon_;
  EventKindSet reads_ = EventKindSet::all();
};

using AchievementDataPtr = std::shared_ptr<const AchievementData>;

// The achievement kinds a profile is read against, in catalogue order. The
// save file names achievements by title, so this is where a title becomes a
// kind; whoever reads a document passes the catalogue in.
class AchievementCatalogue {
 public:
  explicit AchievementCatalogue(std::vector<AchievementDataPtr> kinds)
      : achievements(std::move(kinds)) {}

  const std::vector<AchievementDataPtr> achievements;

  // The first kind with this title. Throws std::invalid_argument when no kind has it.
  const AchievementDataPtr& getAchievementData(std::string_view title) const;
};

struct AchievementDataHash {
  std::size_t operator()(const AchievementData& data) const noexcept {
    return std::hash<std::string>{}(data.title);
  }
  std::size_t operator()(const AchievementDataPtr& data) const noexcept { return (*this)(*data); }
};

}  // namespace morvane
