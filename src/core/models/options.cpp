/*
 * Copies, checks, writes and reads the player's settings. Reading runs in two stages: fromJson
 * first sorts out values of the wrong JSON kind and unknown names, then hands the record to
 * settable, which checks the numbers against what the options page offers. A value refused at
 * either stage ends at its default and leaves a note for the caller, while a missing required
 * member throws. toJson leaves out two members at their defaults, and fromJson relies on those
 * same defaults to restore them.
 */
#include "models/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "models/json_read.h"

namespace morvane {

namespace {

constexpr std::string_view kRecord = "Options";

std::string where(std::string_view key) {
  return std::string(kRecord) + ": member " + json_read::quoted(key);
}

// The shortest text that reads back as `value`; "nan" and "inf" too.
std::string text(double value) {
  // The shortest form of a double needs at most 24 characters, as in -2.2250738585072014e-308, so
  // the conversion cannot run out of room and its error code needs no check.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string written(buffer, end);
  // As the save file writes it: a real number keeps a fractional part.
  if (std::isfinite(value) && written.find_first_of(".e") == std::string::npos) written += ".0";
  return written;
}

// Only records the problem, and does nothing when `problems` is null. Putting the default in place
// is left to the caller.
void putBack(ReadProblems* problems, std::string_view key, const std::string& value,
             const std::string& byDefault) {
  json_read::note(problems, where(key) + " is " + value +
                                ", which the options page cannot set; its default " + byDefault +
                                " takes its place");
}

// A value as a problem shows it: whole when short, else its start. Escaped to
// ASCII, so that the cut splits no character.
std::string shown(const nlohmann::ordered_json& value) {
  constexpr std::size_t kShown = 40;
  // Real numbers go through text() because dump() would write NaN or an infinity as null. For the
  // rest, the replace handler keeps invalid UTF-8 from throwing while a problem is being
  // described.
  std::string written =
      value.is_number_float()
          ? text(value.get<double>())
          : value.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
  if (written.size() > kShown) written = written.substr(0, kShown) + "...";
  return written;
}

// shown() returns a std::string, so this call picks the overload above and does not recurse.
void putBack(ReadProblems* problems, std::string_view key, const nlohmann::ordered_json& value,
             const std::string& byDefault) {
  putBack(problems, key, shown(value), byDefault);
}

// Exact comparison, with no tolerance: 1.9 is offered as a ratio and 1.6 is not. NaN equals
// nothing, so it is never offered.
bool offered(double value, const std::array<double, 3>& choices) {
  return std::find(choices.begin(), choices.end(), value) != choices.end();
}

}  // namespace

Options Options::copyWith(const Changes& c) const {
  Options copy = *this;
  if (c.windowMode) copy.windowMode = *c.windowMode;
  // One dereference removes only the outer optional. An outer value holding an empty inner one
  // therefore sets the ratio to Auto, while an empty outer one leaves it alone.
  if (c.aspectRatio) copy.aspectRatio = *c.aspectRatio;
  if (c.uiScaling) copy.uiScaling = *c.uiScaling;
  if (c.masterVolume) copy.masterVolume = *c.masterVolume;
  if (c.effectsVolume) copy.effectsVolume = *c.effectsVolume;
  if (c.musicVolume) copy.musicVolume = *c.musicVolume;
  if (c.screenTransitions) copy.screenTransitions = *c.screenTransitions;
  if (c.playbackSpeed) copy.playbackSpeed = *c.playbackSpeed;
  if (c.colours) copy.colours = *c.colours;
  return copy;
}

// Checks read this record and replacements go into `kept`, so the original stays as it was. Only
// the numbers are checked; the names and the flag are copied unchanged.
Options Options::settable(ReadProblems* problems) const {
  const Options defaults;
  Options kept = *this;
  // No ratio means Auto, which is a valid setting, so only a ratio that is present is looked up.
  if (aspectRatio && !offered(*aspectRatio, kAspectRatios)) {
    putBack(problems, "aspectRatio", text(*aspectRatio), "null (Auto)");
    kept.aspectRatio = defaults.aspectRatio;
  }
  if (!offered(uiScaling, kUiScalings)) {
    putBack(problems, "uiScaling", text(uiScaling), text(defaults.uiScaling));
    kept.uiScaling = defaults.uiScaling;
  }
  // Pointers to members let one loop read a volume from this record, its default from `defaults`,
  // and write to `kept`.
  const std::pair<std::string_view, double Options::*> volumes[] = {
      {"masterVolume", &Options::masterVolume},
      {"effectsVolume", &Options::effectsVolume},
      {"musicVolume", &Options::musicVolume},
  };
  for (const auto& [key, field] : volumes) {
    const double v = this->*field;
    // Both ends are allowed: 0.0 and 1.0 stay, while 2.0 falls through and becomes 1.0 for the
    // master volume or 0.75 for the other two.
    if (v >= 0.0 && v <= 1.0) continue;  // false for NaN too
    putBack(problems, key, text(v), text(defaults.*field));
    kept.*field = defaults.*field;
  }
  return kept;
}

nlohmann::ordered_json Options::toJson() const {
  // An ordered object keeps its members in the order they are inserted, so the order of these
  // assignments is the order in the document.
  auto json = nlohmann::ordered_json::object();
  json["windowMode"] = std::string(windowModeName(windowMode));
  // Auto is written as an explicit null, which fromJson reads back as no ratio.
  json["aspectRatio"] = aspectRatio ? nlohmann::ordered_json(*aspectRatio) : nullptr;
  // Stored as JSON reals, which the writer always gives a fractional part.
  json["uiScaling"] = uiScaling;
  json["masterVolume"] = masterVolume;
  json["effectsVolume"] = effectsVolume;
  json["musicVolume"] = musicVolume;
  json["screenTransitions"] = screenTransitions;
  if (playbackSpeed != PlaybackSpeed::x1) {
    json["playbackSpeed"] = std::string(playbackSpeedName(playbackSpeed));
  }
  if (colours != ColourPalette::standard) {
    json["colours"] = std::string(colourPaletteName(colours));
  }
  return json;
}

Options Options::fromJson(const nlohmann::ordered_json& json, ReadProblems* problems) {
  json_read::requireObject(json, kRecord);
  const Options defaults;
  // Starts at the defaults, so a branch that refuses a value only has to note it and leave the
  // member untouched.
  Options options;
  // Below, a value the options page cannot set, of whatever JSON kind, reads as
  // the member's default: a name a later version writes or a hand edit costs
  // that option, never the profile.

  const auto& mode = json_read::member(json, "windowMode", kRecord);
  // get_ref throws on a value that is not a string, so the kind is tested first and any other kind
  // counts as an unknown name.
  if (const auto parsed = mode.is_string() ? windowModeFromName(mode.get_ref<const std::string&>())
                                           : std::nullopt) {
    options.windowMode = *parsed;
  } else {
    putBack(problems, "windowMode", mode, json_read::quoted(windowModeName(defaults.windowMode)));
  }

  if (auto ratio = json.find("aspectRatio"); ratio != json.end() && !ratio->is_null()) {
    if (ratio->is_number()) {
      options.aspectRatio = ratio->get<double>();
    } else {
      putBack(problems, "aspectRatio", *ratio, "null (Auto)");
    }
  }

  // Integers are numbers too: a hand-edited 1 for a volume means 1.0.
  const std::pair<std::string_view, double Options::*> numbers[] = {
      {"uiScaling", &Options::uiScaling},
      {"masterVolume", &Options::masterVolume},
      {"effectsVolume", &Options::effectsVolume},
      {"musicVolume", &Options::musicVolume},
  };
  for (const auto& [key, field] : numbers) {
    const auto& value = json_read::member(json, key, kRecord);
    if (value.is_number()) {
      // Only the kind is settled here. A volume of 2 is stored as 2.0 for now and is refused by
      // settable at the end.
      options.*field = value.get<double>();
    } else {
      putBack(problems, key, value, text(defaults.*field));
    }
  }

  const auto& transitions = json_read::member(json, "screenTransitions", kRecord);
  if (transitions.is_boolean()) {
    options.screenTransitions = transitions.get<bool>();
  } else {
    putBack(problems, "screenTransitions", transitions,
            defaults.screenTransitions ? "true" : "false");
  }

  // A missing member keeps the default silently, but an explicit null is noted as a problem,
  // unlike for `aspectRatio`.
  if (auto speed = json.find("playbackSpeed"); speed != json.end()) {
    if (const auto parsed = speed->is_string()
                                ? playbackSpeedFromName(speed->get_ref<const std::string&>())
                                : std::nullopt) {
      options.playbackSpeed = *parsed;
    } else {
      putBack(problems, "playbackSpeed", *speed,
              json_read::quoted(playbackSpeedName(defaults.playbackSpeed)));
    }
  }

  // A palette only changes the look: one a later version adds shows the
  // standard colours.
  if (auto colours = json.find("colours"); colours != json.end()) {
    if (const auto parsed = colours->is_string()
                                ? colourPaletteFromName(colours->get_ref<const std::string&>())
                                : std::nullopt) {
      options.colours = *parsed;
    } else {
      putBack(problems, "colours", *colours,
              json_read::quoted(colourPaletteName(defaults.colours)));
    }
  }
  // Runs last, once every number is in place. Members already refused above hold their defaults,
  // which pass these checks, so none is noted twice.
  return options.settable(problems);
}

}  // namespace morvane
