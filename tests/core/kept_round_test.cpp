/*
 * Runs KeptRoundService on a real temporary folder, through LocalFileSystem, to pin how it keeps a
 * single round in round.json and replays in a folder beside it. loadKeptRound answers with a
 * variant: nothing, a RoundRecord, or an UnreadableRound that tells why and where the file was
 * moved. readReplay throws a ReplayFileError with a message for the player instead. The KeptRounds
 * fixture gives each test a fresh folder, service and log, while round and at build records and
 * times that are the same on each run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "ports/local_file_system.h"
#include "profile_fixture.h"
#include "services/kept_round_service.h"
#include "test_support.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using testing::readText;
using testing::TempFolder;
using testing::writeText;

// Builds a record whose fields are fixed except for the seed, so two calls with one seed compare
// equal and the seed alone tells rounds apart. The log mixes commands with and without arguments,
// so a round trip covers both.
RoundRecord round(std::int64_t seed) {
  RoundRecord r;
  r.version = "0.1.0";
  r.seed = seed;
  r.turnNumber = 3;
  r.log = {{4, 9, Command::placePiece(Command::Bar::shop, 1, {0, 1})},
           {12, 20, Command::beginTurn()},
           {30, 51, Command::addPieceToInventory(Command::Bar::shop, 0, 2)}};
  return r;
}

// A fixed day, so that the replay names built from it can be written out: at(10, 1, 40) becomes
// 20261216-100140.
LocalDateTime at(int hour, int minute, int second) {
  return LocalDateTime{local_days{year{2026} / 12 / 16}} + hours{hour} + minutes{minute} +
         seconds{second};
}

// Members are built in the order declared: temp must come before files and service, whose
// initialisers use its path. GoogleTest makes a new fixture for each test, so every one starts
// with no kept round.
struct KeptRounds : ::testing::Test {
  RecordingLogSink log;
  TempFolder temp;
  std::shared_ptr<LocalFileSystem> files = std::make_shared<LocalFileSystem>(temp.path());
  KeptRoundService service{files, temp.path() / "saves"};
  fs::path roundFile = temp.path() / "saves" / "round.json";
};

TEST_F(KeptRounds, ARoundIsKeptLoadedReplacedAndForgotten) {
  EXPECT_TRUE(std::holds_alternative<std::monostate>(service.loadKeptRound()));
  service.keepRound(round(7));
  EXPECT_EQ(std::get<RoundRecord>(service.loadKeptRound()), round(7));
  RoundRecord later = round(7);
  later.turnNumber = 4;
  later.log.push_back({40, 70, Command::beginTurn()});
  service.keepRound(later);
  EXPECT_EQ(std::get<RoundRecord>(service.loadKeptRound()), later);
  EXPECT_EQ(service.readReplay(roundFile), later) << "the kept round is a replay file too";

  service.forgetKeptRound();
  EXPECT_FALSE(fs::exists(roundFile));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(service.loadKeptRound()));
  EXPECT_NO_THROW(service.forgetKeptRound());
}

TEST_F(KeptRounds, AFailedWriteThrowsNamingTheFile) {
  // A regular file stands where the service needs its folder, so the write cannot succeed whatever
  // rights the test runs with.
  writeText(temp.path() / "blocked", "a file where the folder should be");
  KeptRoundService blocked{files, temp.path() / "blocked"};
  try {
    blocked.keepRound(round(7));
    ADD_FAILURE() << "kept";
  } catch (const fs::filesystem_error& e) {
    EXPECT_NE(std::string(e.what()).find("blocked"), std::string::npos) << e.what();
  }
}

// A file that cannot be played on is reported once, kept byte for byte beside
// the name, and the next round is kept in its place.
TEST_F(KeptRounds, AnUnusableRoundIsKeptAsideAndReported) {
  // dump() writes no spaces, so the member stands as "rules":1, which is nine characters; the
  // replacement changes just the digit. Were the text not found, replace would throw out_of_range
  // at npos and the test would fail.
  std::string otherRules = round(7).toJson().dump();
  otherRules.replace(otherRules.find("\"rules\":1"), 9, "\"rules\":9");
  struct Case {
    std::string content;
    std::string reason;
  };
  for (const Case& c : {
           Case{"{\"seed\": 7, \"comm", "not JSON: "},
           Case{"", "not JSON: "},
           Case{R"({"seed": 7, "commands": []})", "not a recording: recording: missing"},
           Case{otherRules, "This round was recorded by Morvane 0.1.0 under other rules (9)"},
           Case{std::string(KeptRoundService::kMaxBytes + 1, ' '), "is larger than 4194304 bytes"},
       }) {
    SCOPED_TRACE(c.reason);
    writeText(roundFile, c.content);
    const auto loaded = service.loadKeptRound();
    ASSERT_TRUE(std::holds_alternative<UnreadableRound>(loaded));
    const auto& unreadable = std::get<UnreadableRound>(loaded);
    EXPECT_NE(unreadable.reason.find(c.reason), std::string::npos) << unreadable.reason;
    EXPECT_EQ(unreadable.keptAs.filename().string().rfind("round.json.unreadable-", 0), 0u);
    EXPECT_EQ(readText(unreadable.keptAs), c.content);
    ASSERT_FALSE(log.records.empty());
    EXPECT_NE(log.records.back().message.find(unreadable.keptAs.string()), std::string::npos);
    // Setting the file aside is a move, not a copy: the name is free again, so a second load finds
    // no round and reports nothing twice.
    EXPECT_FALSE(fs::exists(roundFile));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(service.loadKeptRound()));
    service.keepRound(round(8));
    EXPECT_EQ(std::get<RoundRecord>(service.loadKeptRound()), round(8));
  }
  // The passes follow each other quickly, yet each must leave a file of its own: five cases, five
  // names.
  EXPECT_EQ(testing::filesStartingWith(roundFile.parent_path(), "round.json.unreadable-").size(),
            5u)
      << "none kept over another";
}

TEST_F(KeptRounds, TheReplayFolderKeepsTheNewest100) {
  const fs::path folder = temp.path() / "saves" / "replays";
  writeText(folder / "notes.json", "the player's own");
  writeText(folder / "20200101-000000-1.txt", "not a replay");
  std::vector<std::string> names;
  // 101 replays, one a second from 10:00:00, is one more than the folder keeps. The last has i =
  // 100, so its time is 10:01:40 and its name ends in the seed, 100.
  for (int i = 0; i < 101; ++i)
    names.push_back(service.keepReplay(round(i), at(10, i / 60, i % 60)));
  EXPECT_EQ(names.front(), "20261216-100000-0");
  EXPECT_EQ(names.back(), "20261216-100140-100");
  EXPECT_FALSE(service.hasReplay(names.front())) << "the oldest went";
  EXPECT_TRUE(service.hasReplay(names[1]));
  EXPECT_EQ(service.readReplay(service.replayPath(names.back())), round(100));
  EXPECT_TRUE(fs::exists(folder / "notes.json")) << "only the game's replays are removed";
  EXPECT_TRUE(fs::exists(folder / "20200101-000000-1.txt"));
  // 100 replays plus the two files that do not count as replays.
  EXPECT_EQ(files->listFiles(folder).size(), 102u);

  // The same moment and seed again: a new name. A clock set back: the new
  // replay stays and the oldest of the others goes.
  EXPECT_EQ(service.keepReplay(round(100), at(10, 1, 40)), "20261216-100140-100-2");
  EXPECT_FALSE(service.hasReplay(names[1]));
  // By its name this replay is the oldest, yet the one just written is spared and names[2], the
  // oldest of the rest, goes.
  const std::string early = service.keepReplay(round(5), at(9, 0, 0));
  EXPECT_TRUE(service.hasReplay(early));
  EXPECT_FALSE(service.hasReplay(names[2]));
  EXPECT_EQ(files->listFiles(folder).size(), 102u);
}

TEST_F(KeptRounds, AReplayNameIsAFileNameInTheReplayFolder) {
  EXPECT_EQ(service.replayPath("20261216-100000-7"),
            temp.path() / "saves" / "replays" / "20261216-100000-7.json");
  // An empty name, parent steps, both kinds of separator, a drive prefix and an absolute path:
  // replayPath throws for each, while hasReplay just answers false.
  for (const char* name : {"", "..", "../round", "a/b", "a\\b", "C:round", "/etc/passwd"}) {
    EXPECT_THROW(service.replayPath(name), std::invalid_argument) << name;
    EXPECT_FALSE(service.hasReplay(name)) << name;
  }
}

// Opening a FIFO for reading waits for a writer: one in the round's place held
// the game's start on a black window. It is reported and kept aside instead.
TEST_F(KeptRounds, AFifoInTheRoundsPlaceIsKeptAsideWithoutWaiting) {
  // mkfifo does not create parent folders, and nothing has been kept yet to make this one.
  fs::create_directories(roundFile.parent_path());
  ASSERT_EQ(::mkfifo(roundFile.c_str(), 0600), 0);
  const auto loaded = service.loadKeptRound();
  ASSERT_TRUE(std::holds_alternative<UnreadableRound>(loaded));
  const auto& unreadable = std::get<UnreadableRound>(loaded);
  EXPECT_NE(unreadable.reason.find("is a FIFO, not a regular file"), std::string::npos)
      << unreadable.reason;
  EXPECT_TRUE(fs::is_fifo(unreadable.keptAs));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(service.loadKeptRound()));
}

TEST_F(KeptRounds, AReplayThatCannotBePlayedSaysWhy) {
  const fs::path dir = temp.path() / "given";
  std::string otherRules = round(7).toJson().dump();
  otherRules.replace(otherRules.find("\"rules\":1"), 9, "\"rules\":2");
  writeText(dir / "other.json", otherRules);
  // One byte over the limit and not valid JSON either; the message expected is the one about size,
  // so the size is judged first.
  writeText(dir / "big.json", std::string(KeptRoundService::kMaxBytes + 1, '['));
  writeText(dir / "text.json", "hello");
  // Valid JSON, but without the member that marks a recording, which the expected message names.
  writeText(dir / "scenario.json", R"({"seed": 1, "commands": [{"beginTurn": {}}]})");
  fs::create_directories(dir / "folder.json");
  ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
  // A link to itself, the shortest loop there is.
  fs::create_symlink(dir / "loop.json", dir / "loop.json");
  struct Case {
    const char* file;
    std::string message;
  };
  for (const Case& c : {
           Case{"missing.json", "There is no replay file " + (dir / "missing.json").string()},
           Case{"big.json",
                (dir / "big.json").string() + " is larger than any recorded round (4 MiB)"},
           Case{"text.json", (dir / "text.json").string() +
                                 " is not a recorded round: it is not a JSON document"},
           Case{"scenario.json",
                (dir / "scenario.json").string() + " is not a recorded round (recording: missing)"},
           Case{"other.json",
                "This round was recorded by Morvane 0.1.0 under other rules (2); this version "
                "plays rules 1"},
           Case{"folder.json", (dir / "folder.json").string() + " cannot be read: " +
                                   (dir / "folder.json").string() + " is a folder"},
           Case{"fifo.json", (dir / "fifo.json").string() + " cannot be read: " +
                                 (dir / "fifo.json").string() + " is a FIFO, not a regular file"},
           Case{"loop.json", (dir / "loop.json").string() +
                                 " cannot be read: " + (dir / "loop.json").string() +
                                 " is a link that leads round in a loop"},
       }) {
    try {
      service.readReplay(dir / c.file);
      ADD_FAILURE() << "read " << c.file;
    } catch (const ReplayFileError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace morvane
