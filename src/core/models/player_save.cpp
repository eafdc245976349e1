#include "models/player_save.h"

#include <string>

#include "models/json_read.h"

namespace morvane {

namespace {

constexpr std::string_view kRecord = "PlayerSave";
// A profile nests four levels deep; anything far deeper is not one, and is
// stopped before it is built.
constexpr int kMaxDepth = 32;
// The largest object of a profile is a usage map of a few dozen names. Each
// member the reader adds to an object costs time in proportion to those
// before it, so members past this many are left out unread: a file of a
// million members would otherwise hold start-up for minutes.
constexpr std::size_t kMaxMembers = 256;

std::string where(std::string_view key) {
  return std::string(kRecord) + ": member " + json_read::quoted(key);
}

const nlohmann::ordered_json& objectMember(const nlohmann::ordered_json& json,
                                           std::string_view key) {
  const auto& value = json_read::member(json, key, kRecord);
  if (!value.is_object()) throw JsonReadError(where(key) + " is not an object");
  return value;
}

// Runs a record's reader and puts the member's name in front of its complaint
// and of the problems it notes, so that each says which of the two statistics.
template <class Read>
auto readRecord(const nlohmann::ordered_json& json, std::string_view key, ReadProblems& problems,
                Read read) {
  const auto& value = objectMember(json, key);
  ReadProblems noted;
  try {
    auto record = read(value, &noted);
    for (auto& problem : noted) problems.push_back(where(key) + ": " + std::move(problem));
    return record;
  } catch (const JsonReadError& e) {
    throw JsonReadError(where(key) + ": " + e.what());
  }
}

// What the name field counts as white space (Qt's QChar::isSpace).
bool isSpace(char32_t c) {
  return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The character that starts at `at` and the byte just past it. A byte that
// starts no UTF-8 sequence stands for itself.
std::pair<char32_t, std::size_t> decodeAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC0 || at + length > text.size()) return {lead, at + 1};
  char32_t c = lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  }
  return {c, at + length};
}

struct TooDeep {};

// A member name as a message shows it: whole when short, else its start.
std::string shown(const std::string& name) {
  constexpr std::size_t kShown = 64;
  if (name.size() <= kShown) return json_read::quoted(name);
  std::size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return json_read::quoted(name.substr(0, cut) + "...");
}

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
  const std::string& written = name.get_ref<const std::string&>();
  save.playerName = nameWithinRule(written);
  if (save.playerName != written) {
    // Not quoted: the name may be megabytes long.
    save.problems.push_back(where("playerName") + " (" + std::to_string(written.size()) +
                            " bytes) is not a name the intro page allows; read as " +
                            json_read::quoted(save.playerName));
  }

  const auto& date = json_read::member(json, "createdDate", kRecord);
  if (!date.is_string()) throw JsonReadError(where("createdDate") + " is not a string");
  const auto parsed = parseIso8601(date.get_ref<const std::string&>());
  if (!parsed) throw JsonReadError(where("createdDate") + " is not an ISO 8601 date");
  save.createdDate = *parsed;

  save.options = readRecord(json, "options", save.problems, &Options::fromJson);
  save.achievements = std::make_shared<const Achievements>(
      readRecord(json, "achievements", save.problems,
                 [&catalogue](const nlohmann::ordered_json& record, ReadProblems* problems) {
                   return Achievements::fromJson(record, catalogue, problems);
                 }));
  save.bestRoundStatistics = std::make_shared<const Statistics>(
      readRecord(json, "bestRoundStatistics", save.problems, &Statistics::fromJson));
  save.cumulativeStatistics = std::make_shared<const Statistics>(
      readRecord(json, "cumulativeStatistics", save.problems, &Statistics::fromJson));
  if (const auto history = json.find("runHistory"); history != json.end()) {
    auto read = RunHistory::fromJson(*history);
    save.runHistory = std::move(read.history);
    for (auto& problem : read.problems) save.problems.push_back(std::move(problem));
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
  std::vector<std::size_t> membersOfOpenObjects;
  std::size_t membersLeftOut = 0;
  std::string firstLeftOutAfter;
  try {
    json = nlohmann::ordered_json::parse(text,
                                         [&](int depth, nlohmann::ordered_json::parse_event_t event,
                                             nlohmann::ordered_json& parsed) {
                                           using Event = nlohmann::ordered_json::parse_event_t;
                                           if (depth > kMaxDepth) throw TooDeep{};
                                           if (event == Event::object_start)
                                             membersOfOpenObjects.push_back(0);
                                           if (event == Event::object_end)
                                             membersOfOpenObjects.pop_back();
                                           if (event != Event::key) return true;
                                           if (++membersOfOpenObjects.back() > kMaxMembers) {
                                             if (membersLeftOut++ == 0)
                                               firstLeftOutAfter = lastMember;
                                             return false;  // the member is parsed, but not kept
                                           }
                                           lastMember = parsed.get_ref<const std::string&>();
                                           return true;
                                         });
  } catch (const TooDeep&) {
    throw JsonReadError(std::string(kRecord) + ": not a profile: nested more than " +
                        std::to_string(kMaxDepth) + " levels deep");
  } catch (const nlohmann::ordered_json::exception& e) {
    std::string message = std::string(kRecord) + ": " + json_read::parseProblem(e);
    if (!lastMember.empty()) message += " (after member " + shown(lastMember) + ")";
    throw JsonReadError(message);
  }
  PlayerSave save = fromJson(json, catalogue);
  if (membersLeftOut > 0) {
    save.problems.push_back(
        std::string(kRecord) + ": " + std::to_string(membersLeftOut) +
        " members of objects larger than any profile holds (" + std::to_string(kMaxMembers) +
        " members) were left out, the first after member " + shown(firstLeftOutAfter));
  }
  return save;
}

std::string PlayerSave::nameWithinRule(std::string_view name) {
  std::size_t at = 0;
  while (at < name.size()) {
    const auto [c, next] = decodeAt(name, at);
    if (!isSpace(c)) break;
    at = next;
  }
  const std::size_t begin = at;
  std::size_t end = begin;  // just past the last character kept that is no space
  std::size_t units = 0;
  while (at < name.size()) {
    const auto [c, next] = decodeAt(name, at);
    units += c > 0xFFFF ? 2 : 1;
    if (units > kMaxNameLength) break;
    if (!isSpace(c)) end = next;
    at = next;
  }
  if (end == begin) return std::string(kDefaultPlayerName);
  return std::string(name.substr(begin, end - begin));
}

}  // namespace morvane
