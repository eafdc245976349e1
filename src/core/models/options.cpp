#include "models/options.h"

#include <cmath>
#include <string>

#include "models/json_read.h"

namespace morvane {

namespace {

constexpr std::string_view kRecord = "Options";

std::string where(std::string_view key) {
  return std::string(kRecord) + ": member " + json_read::quoted(key);
}

// Integers are numbers too: a hand-edited 1 for a volume means 1.0. Values
// beyond the range of a double arrive as infinities and are refused here,
// since they could not be written back.
double finiteNumber(const nlohmann::ordered_json& value, std::string_view key) {
  if (!value.is_number()) throw JsonReadError(where(key) + " is not a number");
  const double number = value.get<double>();
  if (!std::isfinite(number)) throw JsonReadError(where(key) + " is not a finite number");
  return number;
}

double volume(const nlohmann::ordered_json& object, std::string_view key) {
  const double v = finiteNumber(json_read::member(object, key, kRecord), key);
  if (v < 0.0 || v > 1.0) throw JsonReadError(where(key) + " is outside 0 to 1");
  return v;
}

double positive(const nlohmann::ordered_json& value, std::string_view key) {
  const double v = finiteNumber(value, key);
  if (!(v > 0.0)) throw JsonReadError(where(key) + " is not greater than 0");
  return v;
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
  return copy;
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
  return json;
}

Options Options::fromJson(const nlohmann::ordered_json& json) {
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
    options.aspectRatio = positive(*ratio, "aspectRatio");
  }

  options.uiScaling = positive(json_read::member(json, "uiScaling", kRecord), "uiScaling");
  options.masterVolume = volume(json, "masterVolume");
  options.effectsVolume = volume(json, "effectsVolume");
  options.musicVolume = volume(json, "musicVolume");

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
  return options;
}

}  // namespace morvane
