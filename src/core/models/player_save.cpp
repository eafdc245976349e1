#include "models/player_save.h"

#include <string>

#include "models/json_read.h"

namespace morvane {

namespace {

constexpr std::string_view kRecord = "PlayerSave";
// A profile nests four levels deep; anything far deeper is not one, and is
// stopped before it is built.
constexpr int kMaxDepth = 32;

std::string where(std::string_view key) {
  return std::string(kRecord) + ": member " + json_read::quoted(key);
}

const nlohmann::ordered_json& objectMember(const nlohmann::ordered_json& json,
                                           std::string_view key) {
  const auto& value = json_read::member(json, key, kRecord);
  if (!value.is_object()) throw JsonReadError(where(key) + " is not an object");
  return value;
}

// Runs a record's reader and puts the member's name in front of its complaint,
// so that an error in one of the two statistics says which one.
template <class Read>
auto readRecord(const nlohmann::ordered_json& json, std::string_view key, Read read) {
  const auto& value = objectMember(json, key);
  try {
    return read(value);
  } catch (const JsonReadError& e) {
    throw JsonReadError(where(key) + ": " + e.what());
  }
}

struct TooDeep {};

}  // namespace

PlayerSave PlayerSave::create(std::string playerName, LocalDateTime createdDate,
                              const AchievementCatalogue& catalogue) {
  PlayerSave save;
  save.playerName = std::move(playerName);
  save.createdDate = createdDate;
  save.achievements = std::make_shared<Achievements>(catalogue);
  save.bestRoundStatistics = std::make_shared<Statistics>(Statistics::raw());
  save.cumulativeStatistics = std::make_shared<Statistics>(Statistics::raw());
  return save;
}

nlohmann::ordered_json PlayerSave::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["playerName"] = playerName;
  json["createdDate"] = formatIso8601(createdDate);
  json["options"] = options.toJson();
  json["achievements"] =
      achievements ? achievements->toJson() : Achievements(std::vector<Achievement>()).toJson();
  json["bestRoundStatistics"] =
      bestRoundStatistics ? bestRoundStatistics->toJson() : Statistics::raw().toJson();
  json["cumulativeStatistics"] =
      cumulativeStatistics ? cumulativeStatistics->toJson() : Statistics::raw().toJson();
  if (!runHistory.empty()) json["runHistory"] = runHistory.toJson();
  return json;
}

std::string PlayerSave::encode() const { return toJson().dump(); }

PlayerSave PlayerSave::fromJson(const nlohmann::ordered_json& json,
                                const AchievementCatalogue& catalogue) {
  json_read::requireObject(json, kRecord);
  PlayerSave save;

  const auto& name = json_read::member(json, "playerName", kRecord);
  if (!name.is_string()) throw JsonReadError(where("playerName") + " is not a string");
  save.playerName = name.get<std::string>();

  const auto& date = json_read::member(json, "createdDate", kRecord);
  if (!date.is_string()) throw JsonReadError(where("createdDate") + " is not a string");
  const auto parsed = parseIso8601(date.get_ref<const std::string&>());
  if (!parsed) throw JsonReadError(where("createdDate") + " is not an ISO 8601 date");
  save.createdDate = *parsed;

  save.options = readRecord(json, "options", &Options::fromJson);
  save.achievements = std::make_shared<const Achievements>(
      readRecord(json, "achievements", [&catalogue](const nlohmann::ordered_json& record) {
        return Achievements::fromJson(record, catalogue);
      }));
  save.bestRoundStatistics = std::make_shared<const Statistics>(
      readRecord(json, "bestRoundStatistics", &Statistics::fromJson));
  save.cumulativeStatistics = std::make_shared<const Statistics>(
      readRecord(json, "cumulativeStatistics", &Statistics::fromJson));
  if (const auto history = json.find("runHistory"); history != json.end()) {
    auto read = RunHistory::fromJson(*history);
    save.runHistory = std::move(read.history);
    save.runHistoryProblems = std::move(read.problems);
  }
  return save;
}

PlayerSave PlayerSave::decode(std::string_view text, const AchievementCatalogue& catalogue) {
  if (text.size() > kMaxDocumentBytes) {
    throw JsonReadError(std::string(kRecord) + ": the document is longer than " +
                        std::to_string(kMaxDocumentBytes) + " bytes");
  }
  nlohmann::ordered_json json;
  // The parser's own messages give a position at best; the last member name
  // read says where in the profile the fault lies.
  std::string lastMember;
  try {
    json = nlohmann::ordered_json::parse(
        text, [&lastMember](int depth, nlohmann::ordered_json::parse_event_t event,
                            nlohmann::ordered_json& parsed) {
          if (depth > kMaxDepth) throw TooDeep{};
          if (event == nlohmann::ordered_json::parse_event_t::key) {
            lastMember = parsed.get_ref<const std::string&>();
          }
          return true;
        });
  } catch (const TooDeep&) {
    throw JsonReadError(std::string(kRecord) + ": not a profile: nested more than " +
                        std::to_string(kMaxDepth) + " levels deep");
  } catch (const nlohmann::ordered_json::exception& e) {
    std::string message = std::string(kRecord) + ": not JSON: " + e.what();
    if (!lastMember.empty()) message += " (after member " + json_read::quoted(lastMember) + ")";
    throw JsonReadError(message);
  }
  return fromJson(json, catalogue);
}

}  // namespace morvane
