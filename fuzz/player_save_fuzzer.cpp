// The profile reader meets whatever a save file may hold. Anything it accepts
// must survive a write and a second read unchanged; anything else must end in a
// JsonReadError. Any other exception, crash or sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "models/json_read.h"
#include "models/options.h"
#include "models/player_save.h"
#include "models/statistics.h"
#include "services/achievement_data_service.h"
#include "utils/date_time.h"

namespace {

using morvane::JsonReadError;

void check(bool holds) {
  if (!holds) __builtin_trap();
}

void readWholeDocument(std::string_view text) {
  try {
    const morvane::PlayerSave save =
        morvane::PlayerSave::decode(text, morvane::AchievementDataService::instance());
    const std::string written = save.encode();
    const morvane::PlayerSave again =
        morvane::PlayerSave::decode(written, morvane::AchievementDataService::instance());
    check(again.encode() == written);
    check(again.options == save.options);
    check(again.createdDate == save.createdDate);
  } catch (const JsonReadError&) {
  }
}

// The records on their own, so that mutations need not keep the whole
// document valid to reach their readers.
void readRecords(std::string_view text) {
  if (text.size() > morvane::PlayerSave::kMaxDocumentBytes) return;
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded()) return;
  try {
    const auto options = morvane::Options::fromJson(json);
    check(morvane::Options::fromJson(nlohmann::ordered_json::parse(options.toJson().dump())) ==
          options);
  } catch (const JsonReadError&) {
  }
  try {
    const auto statistics = morvane::Statistics::fromJson(json);
    check(morvane::Statistics::fromJson(
              nlohmann::ordered_json::parse(statistics.toJson().dump())) == statistics);
  } catch (const JsonReadError&) {
  }
}

void readDate(std::string_view text) {
  const auto date = morvane::parseIso8601(text);
  if (!date) return;
  const std::string written = morvane::formatIso8601(*date);
  check(morvane::parseIso8601(written) == date);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  readWholeDocument(text);
  readRecords(text);
  if (size < 64) readDate(text);
  return 0;
}
