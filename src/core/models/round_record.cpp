/*
 * Turns the record of a round into its JSON document and back. Reading runs in a fixed order: the
 * recording's version and rules are checked first, so that a document of other rules is told apart
 * before its remaining members are judged, then unknown top-level members are refused, and last
 * the recording's details, the seed and the commands are read. Each command passes through
 * readEntry, which parts its moment from the command proper. A failed check throws, so the caller
 * gets a complete record or none.
 */
#include "models/round_record.h"

#include <array>
#include <climits>
#include <limits>
#include <utility>

#include "models/daily_round.h"
#include "models/document_read.h"
#include "utils/rng.h"

namespace morvane {

namespace {

using namespace document_read;

// The outcomes fromJson tries, matching each one's toString word against the text. A new
// enumerator has to be added both here and in toString, or toJson would write a word that fromJson
// refuses.
constexpr std::array<RoundRecord::Outcome, 4> kOutcomes{
    RoundRecord::Outcome::inProgress, RoundRecord::Outcome::won, RoundRecord::Outcome::lost,
    RoundRecord::Outcome::abandoned};

// The counts of a moment are stored unsigned but read within the signed 64-bit range, which is
// their upper bound here.
constexpr std::int64_t kCountLimit = std::numeric_limits<std::int64_t>::max();

// A member of the document itself, whose path is its name alone.
const Json& topMember(const Json& json, const char* name) {
  const auto it = json.find(name);
  if (it == json.end()) throw DocumentReadError(std::string(name) + ": missing");
  return *it;
}

// Another version's record is told apart before anything else of it is read.
void refuseOtherRules(const Json& recording) {
  const std::string version =
      asString(member(recording, "version", "recording"), "recording.version");
  if (version.size() > RoundRecord::kMaxVersionLength) {
    throw DocumentReadError("recording.version: longer than " +
                            std::to_string(RoundRecord::kMaxVersionLength) + " characters");
  }
  // The bounds 1 to INT_MAX are what makes the narrowing to int lossless.
  const auto rules = static_cast<int>(
      asInt(member(recording, "rules", "recording"), "recording.rules", 1, INT_MAX));
  // Any difference counts: a lower rules number is refused just as a higher one is.
  if (rules != kRulesVersion) throw RulesMismatchError(version, rules);
}

// Undoes the merging done in toJson, where the moment sits beside the command in one object. From
// {"beginTurn": {}, "at": [19, 41]} the command is read as {"beginTurn": {}}, with handledEvents
// 19 and waitsEnded 41.
LoggedCommand readEntry(const Json& entry, const std::string& path) {
  asObject(entry, path);
  Json command = Json::object();
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    if (it.key() == "dispatch") {
      throw DocumentReadError(path +
                              ".dispatch: a recording holds the player's commands only, from a "
                              "fresh round");
    }
    if (it.key() != "at") command[it.key()] = it.value();
  }
  LoggedCommand logged;
  logged.command = Command::fromJson(command, path);
  const Json& at = member(entry, "at", path);
  if (!at.is_array() || at.size() != 2) {
    throw DocumentReadError(path + ".at: expected [handledEvents, waitsEnded]");
  }
  logged.handledEvents = static_cast<std::uint64_t>(asInt(at[0], path + ".at[0]", 0, kCountLimit));
  logged.waitsEnded = static_cast<std::uint64_t>(asInt(at[1], path + ".at[1]", 0, kCountLimit));
  return logged;
}

}  // namespace

// The message is built in the base class, which is initialized before the members, so `version` is
// still whole there and is moved from only afterwards.
RulesMismatchError::RulesMismatchError(std::string version, int rules)
    : std::runtime_error("This round was recorded by Morvane " + version + " under other rules (" +
                         std::to_string(rules) + "); this version plays rules " +
                         std::to_string(kRulesVersion)),
      version_(std::move(version)),
      rules_(rules) {}

bool isReplayName(std::string_view name) {
  // The explicit length 4 takes the NUL into the refused set; without it the view would end just
  // before the NUL. Two dots are refused anywhere in the name, so "a..b" fails as well.
  return !name.empty() && name.size() <= kMaxReplayNameLength &&
         name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

// These words are part of the file form: changing one makes records already written with it
// unreadable.
const char* toString(RoundRecord::Outcome outcome) {
  switch (outcome) {
    case RoundRecord::Outcome::inProgress:
      return "inProgress";
    case RoundRecord::Outcome::won:
      return "won";
    case RoundRecord::Outcome::lost:
      return "lost";
    case RoundRecord::Outcome::abandoned:
      return "abandoned";
  }
  return "";
}

nlohmann::ordered_json RoundRecord::toJson() const {
  using J = nlohmann::ordered_json;
  J commands = J::array();
  for (const LoggedCommand& entry : log) {
    J json = entry.command.toJson();
    json["at"] = J::array({entry.handledEvents, entry.waitsEnded});
    commands.push_back(std::move(json));
  }
  J recording = J::object();
  recording["version"] = version;
  recording["rules"] = rules;
  recording["turn"] = turnNumber;
  recording["outcome"] = toString(outcome);
  if (daily) recording["daily"] = *daily;
  // An empty name is left out rather than written, because isReplayName refuses an empty string
  // when the document is read back.
  if (!replay.empty()) recording["replay"] = replay;
  J out = J::object();
  out["seed"] = seed;
  out["commands"] = std::move(commands);
  out["recording"] = std::move(recording);
  return out;
}

RoundRecord RoundRecord::fromJson(const nlohmann::json& json) {
  if (!json.is_object()) throw DocumentReadError("recording: expected a JSON object");
  const Json& recording = asObject(topMember(json, "recording"), "recording");
  refuseOtherRules(recording);
  // Only the top level is held to a fixed set of members; an unknown member inside "recording" is
  // passed over.
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (it.key() == "state") {
      throw DocumentReadError("state: a recording starts from a fresh round");
    }
    if (it.key() != "seed" && it.key() != "commands" && it.key() != "recording") {
      throw DocumentReadError(it.key() + ": unknown member");
    }
  }

  RoundRecord record;
  // Indexing a const JSON object requires the key to exist. refuseOtherRules has already
  // established that this one does and that it is a string.
  record.version = recording["version"].get<std::string>();
  record.rules = kRulesVersion;
  record.turnNumber =
      static_cast<int>(asInt(member(recording, "turn", "recording"), "recording.turn", 1, INT_MAX));
  const std::string outcome =
      asString(member(recording, "outcome", "recording"), "recording.outcome");
  bool known = false;
  for (const Outcome o : kOutcomes) {
    if (outcome == toString(o)) {
      record.outcome = o;
      known = true;
    }
  }
  if (!known) {
    throw DocumentReadError(
        "recording.outcome: expected \"inProgress\", \"won\", \"lost\" or "
        "\"abandoned\"");
  }
  if (recording.contains("daily")) {
    const std::string day = asString(recording["daily"], "recording.daily");
    if (!parseDay(day)) throw DocumentReadError("recording.daily: expected a day \"YYYY-MM-DD\"");
    record.daily = day;
  }
  if (recording.contains("replay")) {
    std::string name = asString(recording["replay"], "recording.replay");
    if (!isReplayName(name)) throw DocumentReadError("recording.replay: not a replay's name");
    record.replay = std::move(name);
  }

  record.seed = asInt(topMember(json, "seed"), "seed", 0, Rng::kSeedLimit - 1);
  const Json& commands = topMember(json, "commands");
  if (!commands.is_array()) throw DocumentReadError("commands: expected a list");
  // The two counts are compared separately with those of the command before. After [4, 3] the
  // moment [4, 3] is accepted, since several commands may share one, but [5, 2] is refused
  // although its first count grew.
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const std::string path = "commands[" + std::to_string(i) + "]";
    LoggedCommand entry = readEntry(commands[i], path);
    // The controller's counts only grow, so a moment before the one of the
    // command ahead of it was never reached in that order.
    if (!record.log.empty() && (entry.handledEvents < record.log.back().handledEvents ||
                                entry.waitsEnded < record.log.back().waitsEnded)) {
      throw DocumentReadError(path + ".at: goes back before the moment of commands[" +
                              std::to_string(i - 1) + "]");
    }
    record.log.push_back(std::move(entry));
  }
  return record;
}

}  // namespace morvane
