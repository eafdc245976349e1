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

// Integers are numbers too: a hand-edited 1 for a volume means 1.0.
double number(const nlohmann::ordered_json& value, std::string_view key) {
  if (!value.is_number()) throw JsonReadError(where(key) + " is not a number");
  return value.get<double>();
}

// The shortest text that reads back as `value`; "nan" and "inf" too.
std::string text(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string written(buffer, end);
  // As the save file writes it: a real number keeps a fractional part.
  if (std::isfinite(value) && written.find_first_of(".e") == std::string::npos) written += ".0";
  return written;
}

void putBack(ReadProblems* problems, std::string_view key, const std::string& value,
             const std::string& byDefault) {
  json_read::note(problems, where(key) + " is " + value +
                                ", which the options page cannot set; its default " + byDefault +
                                " takes its place");
}

bool offered(double value, const std::array<double, 3>& choices) {
  return std::find(choices.begin(), choices.end(), value) != choices.end();
}

}  // namespace

Options Options::copyWith(const Changes& c) const {
  Options copy = *this;
  if (c.windowMode) copy.windowMode = *c.windowMode;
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

Options Options::settable(ReadProblems* problems) const {
  const Options defaults;
  Options kept = *this;
  if (aspectRatio && !offered(*aspectRatio, kAspectRatios)) {
    putBack(problems, "aspectRatio", text(*aspectRatio), "null (Auto)");
    kept.aspectRatio = defaults.aspectRatio;
  }
  if (!offered(uiScaling, kUiScalings)) {
    putBack(problems, "uiScaling", text(uiScaling), text(defaults.uiScaling));
    kept.uiScaling = defaults.uiScaling;
  }
  const std::pair<std::string_view, double Options::*> volumes[] = {
      {"masterVolume", &Options::masterVolume},
      {"effectsVolume", &Options::effectsVolume},
      {"musicVolume", &Options::musicVolume},
  };
  for (const auto& [key, field] : volumes) {
    const double v = this->*field;
    if (v >= 0.0 && v <= 1.0) continue;  // false for NaN too
    putBack(problems, key, text(v), text(defaults.*field));
    kept.*field = defaults.*field;
  }
  return kept;
}

nlohmann::ordered_json Options::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["windowMode"] = std::string(windowModeName(windowMode));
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
  Options options;

  const auto& mode = json_read::member(json, "windowMode", kRecord);
  if (!mode.is_string()) throw JsonReadError(where("windowMode") + " is not a string");
  const auto parsed = windowModeFromName(mode.get_ref<const std::string&>());
  if (!parsed) {
    throw JsonReadError(where("windowMode") + " is not \"fullscreen\" or \"windowed\"");
  }
  options.windowMode = *parsed;

  auto ratio = json.find("aspectRatio");
  if (ratio != json.end() && !ratio->is_null()) {
    options.aspectRatio = number(*ratio, "aspectRatio");
  }

  options.uiScaling = number(json_read::member(json, "uiScaling", kRecord), "uiScaling");
  options.masterVolume = number(json_read::member(json, "masterVolume", kRecord), "masterVolume");
  options.effectsVolume =
      number(json_read::member(json, "effectsVolume", kRecord), "effectsVolume");
  options.musicVolume = number(json_read::member(json, "musicVolume", kRecord), "musicVolume");

  const auto& transitions = json_read::member(json, "screenTransitions", kRecord);
  if (!transitions.is_boolean()) {
    throw JsonReadError(where("screenTransitions") + " is not true or false");
  }
  options.screenTransitions = transitions.get<bool>();

  if (auto speed = json.find("playbackSpeed"); speed != json.end()) {
    const auto parsed = speed->is_string()
                            ? playbackSpeedFromName(speed->get_ref<const std::string&>())
                            : std::nullopt;
    if (!parsed) {
      throw JsonReadError(where("playbackSpeed") + " is not \"x1\", \"x2\", \"x4\" or \"skip\"");
    }
    options.playbackSpeed = *parsed;
  }

  // A palette a later version adds is only a look: the profile stays readable
  // and shows the standard colours.
  if (auto colours = json.find("colours"); colours != json.end()) {
    if (!colours->is_string()) throw JsonReadError(where("colours") + " is not a string");
    const auto& name = colours->get_ref<const std::string&>();
    if (const auto parsed = colourPaletteFromName(name)) {
      options.colours = *parsed;
    } else {
      putBack(problems, "colours", json_read::quoted(name), "\"standard\"");
    }
  }
  return options.settable(problems);
}

}  // namespace morvane
