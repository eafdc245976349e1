// Headless scenario runner and simulator for the game's core.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/json_read.h"
#include "models/player_save.h"
#include "models/round_record.h"
#include "ports/local_file_system.h"
#include "scenario.h"
#include "services/achievement_data_service.h"
#include "services/kept_round_service.h"
#include "simulate.h"

namespace {

int usage(const std::string& problem) {
  std::fprintf(stderr,
               "morvane-sim: %s\n"
               "usage: morvane-sim scenario FILE.json|-\n"
               "       morvane-sim simulate --rounds N --seed S [--policy random|greedy|lookahead] "
               "[--max-turns T]\n"
               "                            [--check-invariants] [--lookahead-turns 1|2]\n"
               "                            [--record FILE [--record-round R]]\n"
               "       morvane-sim profile FILE|-\n",
               problem.c_str());
  return 2;
}

// The document at `path`, or standard input for "-", refused with
// std::length_error past `limit` bytes as the game refuses its own files. A
// named file is read by the game's reader, which takes a regular file only and
// never waits on a FIFO.
std::string readInput(const std::string& path, std::size_t limit) {
  if (path != "-") return morvane::LocalFileSystem::readAtMost(path, limit);
  std::string text;
  char buffer[16384];
  while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
    if (text.size() > limit) {
      throw std::length_error("standard input is larger than " + std::to_string(limit) + " bytes");
    }
  }
  return text;
}

bool parseInt(const std::string& text, long long& out) {
  try {
    std::size_t used = 0;
    out = std::stoll(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

int scenario(const std::vector<std::string>& args) {
  if (args.size() != 1) return usage("scenario takes one file (or - for standard input)");
  std::string text;
  try {
    // A scenario may be a recorded round, which the game keeps to this size.
    text = readInput(args[0], morvane::KeptRoundService::kMaxBytes);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvane-sim: scenario: %s\n", e.what());
    return 2;
  }
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    std::fprintf(stderr, "morvane-sim: scenario: %s\n",
                 morvane::json_read::parseProblem(e).c_str());
    return 2;
  }
  try {
    std::cout << morvane::sim::runScenario(doc).dump(2) << "\n";
    return 0;
  } catch (const morvane::sim::ScenarioError& e) {
    std::fprintf(stderr, "morvane-sim: scenario: %s\n", e.what());
    return 2;
  } catch (const morvane::RulesMismatchError& e) {
    std::fprintf(stderr, "morvane-sim: scenario: %s\n", e.what());
    return 2;
  } catch (const morvane::sim::EngineError& e) {
    std::cout << e.partial.dump(2) << "\n";
    std::fprintf(stderr, "morvane-sim: engine error: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvane-sim: engine error: %s\n", e.what());
    return 1;
  }
}

int simulate(const std::vector<std::string>& args) {
  morvane::sim::SimulateOptions o;
  bool haveRounds = false, haveSeed = false;
  std::string recordPath;
  std::optional<long long> recordRound;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](long long& out) {
      if (i + 1 >= args.size() || !parseInt(args[i + 1], out)) return false;
      ++i;
      return true;
    };
    long long v = 0;
    if (a == "--rounds") {
      if (!value(v) || v < 0) return usage("--rounds needs a count of 0 or more");
      o.rounds = v;
      haveRounds = true;
    } else if (a == "--seed") {
      if (!value(v)) return usage("--seed needs an integer");
      o.seed = v;
      haveSeed = true;
    } else if (a == "--max-turns") {
      if (!value(v) || v < 1) return usage("--max-turns needs a count of 1 or more");
      o.maxTurns = v;
    } else if (a == "--policy") {
      if (i + 1 >= args.size() ||
          (args[i + 1] != "random" && args[i + 1] != "greedy" && args[i + 1] != "lookahead")) {
        return usage("--policy needs random, greedy or lookahead");
      }
      o.policy = args[++i];
    } else if (a == "--lookahead-turns") {
      if (!value(v) || v < 1 || v > 2) return usage("--lookahead-turns needs 1 or 2");
      o.lookaheadTurns = static_cast<int>(v);
    } else if (a == "--record") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return usage("--record needs a file name");
      recordPath = args[++i];
    } else if (a == "--record-round") {
      if (!value(v) || v < 0) return usage("--record-round needs a round number of 0 or more");
      recordRound = v;
    } else if (a == "--check-invariants") {
      o.checkInvariants = true;
    } else {
      return usage("unknown argument " + a);
    }
  }
  if (!haveRounds) return usage("--rounds is required");
  if (!haveSeed) return usage("--seed is required");
  if (recordRound && recordPath.empty()) return usage("--record-round needs --record FILE");
  if (!recordPath.empty()) {
    o.recordRound = recordRound.value_or(0);
    if (*o.recordRound >= o.rounds)
      return usage("--record-round " + std::to_string(*o.recordRound) + " is not among the " +
                   std::to_string(o.rounds) + " rounds");
    // Tried before the run, so that an unwritable path costs no rounds, and
    // without truncating, so that a run that fails keeps what the file held.
    if (!std::ofstream(recordPath, std::ios::binary | std::ios::app))
      return usage("cannot write " + recordPath);
  }
  nlohmann::ordered_json recorded;
  std::cout << morvane::sim::simulate(o, &recorded).dump() << "\n";
  if (!recordPath.empty()) {
    if (!recorded.contains("seed")) {
      std::fprintf(stderr, "morvane-sim: round %lld failed; %s is left as it was\n",
                   static_cast<long long>(*o.recordRound), recordPath.c_str());
      return 1;
    }
    std::ofstream record(recordPath, std::ios::binary | std::ios::trunc);
    // One command a line: a recorded round is long, and kept in the test suite.
    record << "{\n  \"seed\": " << recorded["seed"].dump() << ",\n  \"commands\": [";
    const auto& commands = recorded["commands"];
    for (std::size_t i = 0; i < commands.size(); ++i)
      record << (i ? ",\n    " : "\n    ") << commands[i].dump();
    record << (commands.empty() ? "]" : "\n  ]");
    if (recorded.contains("recording"))
      record << ",\n  \"recording\": " << recorded["recording"].dump();
    record << "\n}\n";
    record.close();
    if (!record) {
      std::fprintf(stderr, "morvane-sim: could not finish writing %s\n", recordPath.c_str());
      return 1;
    }
  }
  return 0;
}

// Reads a profile document with the game's own reader and prints what the game's
// own writer makes of it.
int profile(const std::vector<std::string>& args) {
  if (args.size() != 1) return usage("profile takes one file (or - for standard input)");
  const std::string& path = args[0];
  // The game's own limit, met without reading further than it.
  constexpr std::size_t limit = morvane::PlayerSave::kMaxDocumentBytes;
  std::string text;
  try {
    if (std::error_code ignored; path != "-" && std::filesystem::is_directory(path, ignored)) {
      std::fprintf(stderr, "morvane-sim: profile: %s is a directory, not a profile\n",
                   path.c_str());
      return 2;
    }
    text = readInput(path, limit);
  } catch (const std::length_error& e) {
    std::fprintf(stderr, "morvane-sim: profile: %s (the game refuses such a save file)\n",
                 e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvane-sim: profile: %s\n", e.what());
    return 2;
  }
  if (text.empty()) {
    std::fprintf(stderr,
                 "morvane-sim: profile: the document is empty (the game reads an empty "
                 "save file as no profile)\n");
    return 2;
  }
  try {
    const morvane::PlayerSave save =
        morvane::PlayerSave::decode(text, morvane::AchievementDataService::instance());
    // The game reads such a profile too, as written below.
    for (const std::string& problem : save.problems) {
      std::fprintf(stderr, "morvane-sim: profile: read otherwise: %s\n", problem.c_str());
    }
    std::cout << save.encode() << "\n";
    return 0;
  } catch (const morvane::JsonReadError& e) {
    std::fprintf(stderr, "morvane-sim: profile: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvane-sim: engine error: %s\n", e.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage("missing command");
  std::string command = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "scenario") return scenario(args);
  if (command == "simulate") return simulate(args);
  if (command == "profile") return profile(args);
  return usage("unknown command " + command);
}
