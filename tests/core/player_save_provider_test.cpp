/*
 * Checks how a player's profile gets from disk to the option, achievement and statistics stores
 * and back, and that no content is lost on the way. A PlayerSaveProvider is connected to the
 * stores with update() before initialize() loads the file through PlayerSaveService; createSave()
 * and save() then wait a second of virtual time, look up the folder and write. The tests step the
 * scheduler to act between these stages, and use file systems that are slow, full, out of names or
 * that fail at the rename. Later tests follow what becomes of damaged files, leftover temporary
 * files and the old save location.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

#include "fake_audio_player.h"
#include "models/player_save.h"
#include "ports/local_file_system.h"
#include "ports/virtual_scheduler.h"
#include "profile_fixture.h"
#include "providers/achievements_provider.h"
#include "providers/options_provider.h"
#include "providers/player_save_provider.h"
#include "providers/statistics_provider.h"
#include "services/achievement_data_service.h"
#include "services/audio_service.h"
#include "services/player_save_service.h"
#include "test_support.h"
#include "utils/environment.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::readText;
using testing::writeText;

// The machine's file system, with folder lookups that take the next of
// `lookupDelays` (in virtual ms), a count of the files written, and a disk
// that can be made full.
class SlowLookupFileSystem final : public LocalFileSystem {
 public:
  using LocalFileSystem::LocalFileSystem;
  std::deque<std::int64_t> lookupDelays;  // taken one per lookup; then none
  int writes = 0;
  bool full = false;

  // Not a coroutine itself, so a delay is taken at the moment of the call and delays go to lookups
  // in the order these are made, whichever finishes first. The waiting is done in lookup().
  Task<fs::path> applicationDataFolder() override {
    std::int64_t delay = 0;
    if (!lookupDelays.empty()) {
      delay = lookupDelays.front();
      lookupDelays.pop_front();
    }
    return lookup(delay);
  }
  void writeFileAtomically(const fs::path& file, std::string_view content) override {
    // Refuses before anything is counted or touched, so a full disk leaves both `writes` and the
    // old file as they were.
    if (full) {
      throw fs::filesystem_error("cannot write", file,
                                 std::make_error_code(std::errc::no_space_on_device));
    }
    ++writes;
    LocalFileSystem::writeFileAtomically(file, content);
  }

 private:
  Task<fs::path> lookup(std::int64_t delay) {
    if (delay > 0) co_await sleep(delay);
    co_return co_await LocalFileSystem::applicationDataFolder();
  }
};

// The values differ from the defaults in each store, so a test can tell a profile that was handed
// out from a store that was merely reset.
PlayerSave sampleProfile() {
  PlayerSave save = PlayerSave::create("Ada", localNow(), AchievementDataService::instance());
  save.options = Options().copyWith(
      {.windowMode = WindowMode::windowed, .aspectRatio = 1.9, .masterVolume = 0.5});
  Achievements achievements(AchievementDataService::instance());
  achievements.achievements[2].progress = 2;  // Master
  save.achievements = std::make_shared<Achievements>(achievements);
  Statistics best;
  best.piecesKilled = 8;
  best.pieceUsage.add("Rook", 2);
  save.bestRoundStatistics = std::make_shared<Statistics>(best);
  Statistics total;
  total.roundsPlayed = 4;
  save.cumulativeStatistics = std::make_shared<Statistics>(total);
  return save;
}

// The four profile stores wired as the application root wires them, over a
// temporary application data folder.
class ProfileTest : public ::testing::Test {
 protected:
  ProfileTest() {
    // Set before the audio service starts and taken back in the destructor, since Environment
    // keeps a pointer to a member of this fixture.
    Environment::setPlatform(&platform);
    runTask(scheduler, audio.initialize());  // the players exist from here on
    window.delayMs = 0;
    provider.update(options, achievements, statistics);
  }
  ~ProfileTest() override { Environment::setPlatform(nullptr); }

  void run(Task<void> task) {
    // runTask() sees the given task through; the second line then drains the scheduler. Tests that
    // need to stop in the middle of a save use spawn() with runUntil() instead, because this
    // helper would finish the save.
    runTask(scheduler, std::move(task));
    scheduler.run();  // and whatever it started without waiting
  }
  void start() { run(provider.initialize()); }

  RecordingLogSink log;
  VirtualScheduler scheduler;
  ScopedScheduler scope{scheduler};
  testing::TestPlatform platform{PlatformKind::Linux};
  testing::TempFolder temp;
  // The members from here on are built in the order of declaration and lean on earlier ones: the
  // folder on `temp`, the service on the file system, the options on window and audio. The
  // provider comes last and so is destroyed first.
  const fs::path folder = temp.path() / "Morvane";
  const fs::path saveFile = folder / "saves" / "save";
  std::shared_ptr<SlowLookupFileSystem> fileSystem = std::make_shared<SlowLookupFileSystem>(folder);
  PlayerSaveService service{fileSystem};
  testing::FakeAudioPlayerFactory factory;
  AudioService audio{factory};
  testing::RecordingWindowManager window;
  OptionsProvider options{&window, &audio};
  StatisticsProvider statistics;
  AchievementsProvider achievements;
  PlayerSaveProvider provider{&service};
};

TEST_F(ProfileTest, AFirstStartCreatesAnEmptyFileAndHandsOutTheDefaults) {
  // With no window manager attached, the options get a volume other than the default without a
  // call to the window. Start-up then has something to reset, and the last call recorded below
  // comes from it.
  options.setWindowManager(nullptr);
  run(options.updateOptions(Options().copyWith({.masterVolume = 0.2})));
  options.setWindowManager(&window);

  start();
  EXPECT_TRUE(provider.initialized());
  EXPECT_FALSE(provider.playerSave());
  EXPECT_FALSE(provider.unreadableSave());
  ASSERT_TRUE(fs::is_regular_file(saveFile));
  EXPECT_EQ(fs::file_size(saveFile), 0u);
  EXPECT_EQ(options.options(), Options());
  EXPECT_EQ(window.calls.back(), "setFullScreen(true)");
  EXPECT_EQ(achievements.achievements(), Achievements(AchievementDataService::instance()));
  EXPECT_EQ(*statistics.bestRoundStatistics(), Statistics::raw());
  EXPECT_EQ(*statistics.cumulativeStatistics(), Statistics::raw());

  // An empty file is no profile either, and stays as it is.
  PlayerSaveProvider again{&service};
  again.update(options, achievements, statistics);
  run(again.initialize());
  EXPECT_FALSE(again.playerSave());
  EXPECT_EQ(fs::file_size(saveFile), 0u);
}

TEST_F(ProfileTest, AStoredProfileIsHandedToItsKeepers) {
  const PlayerSave stored = sampleProfile();
  writeText(saveFile, stored.encode());
  start();
  ASSERT_TRUE(provider.playerSave());
  EXPECT_EQ(provider.playerSave()->playerName, "Ada");
  EXPECT_EQ(provider.playerSave()->createdDate, stored.createdDate);
  EXPECT_EQ(options.options(), stored.options);
  // The complete list of calls in order, so an additional or repeated call fails the test as well
  // as a missing one.
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"getSize", "getTitleBarHeight", "setFullScreen(false)",
                                      "unmaximize", "setSize", "setAspectRatio"}));
  // The stored master volume reaches the players that already exist: 0.5 times this sound's own
  // 0.75 gives 0.375.
  EXPECT_DOUBLE_EQ(factory.player("tap_01.wav").volume, 0.5 * 0.75);
  EXPECT_EQ(achievements.achievements(), *stored.achievements);
  EXPECT_EQ(*statistics.bestRoundStatistics(), *stored.bestRoundStatistics);
  EXPECT_EQ(*statistics.cumulativeStatistics(), *stored.cumulativeStatistics);
  // The profile and the keeper hold one record, not two.
  EXPECT_EQ(statistics.bestRoundStatistics(), provider.playerSave()->bestRoundStatistics);
  EXPECT_EQ(statistics.cumulativeStatistics(), provider.playerSave()->cumulativeStatistics);
}

TEST_F(ProfileTest, AchievementsMissingFromTheFileStayAtZeroAndAreWrittenBack) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(sampleProfile().encode());
  // Only two entries are left, in an order of their own. They have to be matched by title and not
  // by position, and the other 17 of the 19 have to come from the catalogue.
  doc["achievements"]["achievements"] = nlohmann::ordered_json::parse(
      R"([{"data":"Peashooter","progress":120},{"data":"Novice","progress":1}])");
  writeText(saveFile, doc.dump());
  start();
  const auto& list = achievements.achievements().achievements;
  ASSERT_EQ(list.size(), 19u);
  for (const auto& a : list) {
    const std::int64_t expected = a.data->title == "Peashooter" ? 120
                                  : a.data->title == "Novice"   ? 1
                                                                : 0;
    EXPECT_EQ(a.progress, expected) << a.data->title;
  }

  run(provider.save());
  const PlayerSave written =
      PlayerSave::decode(readText(saveFile), AchievementDataService::instance());
  ASSERT_EQ(written.achievements->achievements.size(), 19u);
  EXPECT_EQ(*written.achievements, achievements.achievements());  // catalogue order
}

TEST_F(ProfileTest, CreatingAProfileWaitsASecondAndWritesTheDefaults) {
  start();
  // The stores are moved off their defaults first, so the test can tell whether the new profile
  // takes its content from them or starts fresh.
  run(options.updateOptions(Options().copyWith({.masterVolume = 0.4})));
  statistics.incrementPiecesKilled();

  std::vector<std::pair<std::int64_t, bool>> savingSeen;
  auto sub =
      provider.listen([&] { savingSeen.emplace_back(scheduler.now(), provider.isSaving()); });
  const std::int64_t t0 = scheduler.now();
  run(provider.createSave("Ada"));
  // Exactly two notifications: one when saving begins, at once, and one when the second is over.
  EXPECT_EQ(savingSeen,
            (std::vector<std::pair<std::int64_t, bool>>{{t0, true}, {t0 + 1000, false}}));

  ASSERT_TRUE(provider.playerSave());
  const PlayerSave written =
      PlayerSave::decode(readText(saveFile), AchievementDataService::instance());
  EXPECT_EQ(written.playerName, "Ada");
  EXPECT_EQ(written.options, Options());
  EXPECT_EQ(*written.achievements, Achievements(AchievementDataService::instance()));
  EXPECT_EQ(*written.cumulativeStatistics, Statistics::raw());
  // The stores keep what they hold.
  EXPECT_EQ(options.options().masterVolume, 0.4);
  EXPECT_EQ(statistics.cumulativeStatistics()->piecesKilled, 1);
}

TEST_F(ProfileTest, SavingWritesWhatTheKeepersHoldWhenTheWriteHappens) {
  start();
  // Without a profile there is nothing to save.
  run(provider.save());
  // Start-up has already created the empty save file, so this also shows that creating it does not
  // go through writeFileAtomically().
  EXPECT_EQ(fileSystem->writes, 0);
  EXPECT_FALSE(provider.isSaving());

  run(provider.createSave("Ada"));
  run(options.updateOptions(Options().copyWith({.uiScaling = 1.2})));
  statistics.incrementTurnsSurvived();
  achievements.updateAchievements(Achievements(AchievementDataService::instance()));

  // The save waits from t0 to t0 + 1000 and its lookup then takes 200 more, so the file is written
  // at t0 + 1200. isSaving() follows the wait and not the write, which is why it is false at t0 +
  // 1000 with the write still to come.
  fileSystem->lookupDelays = {200};
  const std::int64_t t0 = scheduler.now();
  spawn(provider.save());
  EXPECT_TRUE(provider.isSaving());
  scheduler.runUntil(t0 + 1000);
  EXPECT_FALSE(provider.isSaving());
  // Counted after the wait but before the folder lookup ended: still written.
  statistics.incrementTurnsSurvived();
  EXPECT_EQ(scheduler.now(), t0 + 1000);
  scheduler.run();
  EXPECT_EQ(scheduler.now(), t0 + 1200);

  const PlayerSave written =
      PlayerSave::decode(readText(saveFile), AchievementDataService::instance());
  EXPECT_EQ(written.options.uiScaling, 1.2);
  // One turn was counted before the save and one during the folder lookup; a count fixed when the
  // wait ended would give 1.
  EXPECT_EQ(written.cumulativeStatistics->turnsSurvived, 2);
}

TEST_F(ProfileTest, TwoSavesWithinASecondEndWithTheLaterState) {
  struct Case {
    std::string name;
    std::deque<std::int64_t> lookupDelays;  // first save, second save
    int writes;
  };
  // With delays of 700 and 10, the first save looks up the folder from t0 + 1000 to t0 + 1700, the
  // second from t0 + 1500 to t0 + 1510. The later state is therefore on disk first, and the
  // earlier save has to give up its write or volume 0.3 would replace 0.6. That leaves one write
  // instead of two.
  for (const Case& c :
       {Case{"lookups in order", {0, 0}, 2}, Case{"the earlier lookup ends last", {700, 10}, 1}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    PlayerSaveProvider saves{&service};
    saves.update(options, achievements, statistics);
    run(saves.createSave("Ada"));
    // createSave() has written once already; only the two saves below are to be counted.
    fileSystem->writes = 0;
    fileSystem->lookupDelays = c.lookupDelays;

    run(options.updateOptions(Options().copyWith({.masterVolume = 0.3})));
    const std::int64_t t0 = scheduler.now();
    spawn(saves.save());
    scheduler.runUntil(t0 + 500);
    spawn(saves.save());
    // Between the first save's snapshot (t0 + 1000) and the second's (t0 + 1500).
    scheduler.runUntil(t0 + 1200);
    // runTask() and not run(), which would go on to drain the scheduler and finish both saves
    // before the test has looked at them.
    runTask(scheduler, options.updateOptions(Options().copyWith({.masterVolume = 0.6})));
    scheduler.run();

    EXPECT_EQ(fileSystem->writes, c.writes);
    EXPECT_EQ(PlayerSave::decode(readText(saveFile), AchievementDataService::instance())
                  .options.masterVolume,
              0.6);
  }
}

TEST_F(ProfileTest, AFailedWriteIsReportedUntilAWriteGoesThrough) {
  start();
  run(provider.createSave("Ada"));
  EXPECT_FALSE(provider.writeError());
  const std::string written = readText(saveFile);

  fileSystem->full = true;
  int notified = 0;
  auto subscription = provider.listen([&] { ++notified; });
  statistics.incrementPiecesBought();
  run(provider.save());
  ASSERT_TRUE(provider.writeError());
  EXPECT_NE(provider.writeError()->find("No space left on device"), std::string::npos);
  // The failure is a notification of its own because the write comes after the wait has ended: a
  // listener first hears that saving is over and only then that it failed.
  EXPECT_EQ(notified, 3);  // saving, saved, and the failure
  EXPECT_EQ(readText(saveFile), written);
  // The profile in memory keeps the new count although the file does not have it, so a later save
  // can still write it.
  EXPECT_EQ(provider.playerSave()->cumulativeStatistics->piecesBought, 1);
  EXPECT_TRUE(std::any_of(log.records.begin(), log.records.end(), [](const LogRecord& r) {
    return r.source == "PlayerSaveProvider" &&
           r.message.find("could not be written") != std::string::npos;
  }));

  fileSystem->full = false;
  run(provider.save());
  EXPECT_FALSE(provider.writeError());
  EXPECT_EQ(PlayerSave::decode(readText(saveFile), AchievementDataService::instance())
                .cumulativeStatistics->piecesBought,
            1);
}

TEST_F(ProfileTest, AProfileAtTheOldPlaceIsReadAndThenWrittenToTheNewOne) {
  // On Linux a backslash is an ordinary character in a file name. The old place is thus one file
  // called "Morvane\saves\save" beside the Morvane folder, not a file inside it.
  EXPECT_EQ(PlayerSaveService::legacySaveFile("/data/Morvane").string(),
            "/data/Morvane\\saves\\save");
  const fs::path legacy = PlayerSaveService::legacySaveFile(folder);
  const std::string old = sampleProfile().encode();
  writeText(legacy, old);
  start();
  ASSERT_TRUE(provider.playerSave());
  EXPECT_EQ(provider.playerSave()->playerName, "Ada");
  // Loading alone has already put the old content at the new place, byte for byte, before any
  // save.
  EXPECT_EQ(readText(saveFile), old);

  statistics.incrementPiecesBought();
  run(provider.save());
  EXPECT_EQ(PlayerSave::decode(readText(saveFile), AchievementDataService::instance())
                .cumulativeStatistics->piecesBought,
            1);
  EXPECT_EQ(readText(legacy), old);  // kept for older copies of the game

  // From now on the new file is the one read, whatever the old one holds.
  writeText(legacy, "");
  PlayerSaveProvider again{&service};
  again.update(options, achievements, statistics);
  run(again.initialize());
  ASSERT_TRUE(again.playerSave());
  EXPECT_EQ(again.playerSave()->cumulativeStatistics->piecesBought, 1);
}

TEST_F(ProfileTest, UnreadableFilesAreKeptAsideAndStartUpGoesOnWithoutAProfile) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(sampleProfile().encode());
  // Both helpers work on a copy of the sound document, so each case has exactly one thing wrong
  // with it.
  auto broken = [&](const std::string& pointer, nlohmann::ordered_json value) {
    auto copy = doc;
    copy[nlohmann::ordered_json::json_pointer(pointer)] = std::move(value);
    return copy.dump();
  };
  auto without = [&](const std::string& member) {
    auto copy = doc;
    copy.erase(member);
    return copy.dump();
  };
  const std::vector<std::string> contents = {
      "{not json",
      std::string("\x00\x01\x02", 3),
      without("cumulativeStatistics"),
      broken("/playerName", 12),
      broken("/achievements/achievements/0/data", "Champion"),
      broken("/options", "fullscreen"),
      broken("/createdDate", "2024-02-30T10:00:00.000"),
  };
  for (const std::string& content : contents) {
    SCOPED_TRACE(content.substr(0, 60));
    fs::remove_all(folder);
    writeText(saveFile, content);
    try {
      // Calls the service directly to see the exception itself; the provider catches it during
      // start-up, as the second half of the test shows.
      runTask(scheduler, service.load());
      ADD_FAILURE() << "read as a profile";
    } catch (const UnreadableSaveError& e) {
      EXPECT_FALSE(e.reason().empty());
      ASSERT_TRUE(fs::exists(e.keptAs()));
      EXPECT_EQ(e.keptAs().parent_path(), saveFile.parent_path());
      // rfind() with position 0 can only match at the very start, so this is a test for the
      // prefix.
      EXPECT_EQ(e.keptAs().filename().string().rfind("save.unreadable-", 0), 0u);
      EXPECT_EQ(readText(e.keptAs()), content);
    }
    // The content was moved aside and an empty file takes its place, which the next start reads as
    // no profile instead of failing again.
    EXPECT_EQ(readText(saveFile), "");
  }

  // Through start-up: the provider says what happened, the stores get defaults,
  // and a new profile replaces only the empty file.
  fs::remove_all(folder);
  writeText(saveFile, contents[0]);
  start();
  EXPECT_TRUE(provider.initialized());
  EXPECT_FALSE(provider.playerSave());
  ASSERT_TRUE(provider.unreadableSave());
  EXPECT_NE(provider.unreadableSave()->reason.find("not JSON"), std::string::npos);
  const fs::path kept = provider.unreadableSave()->keptAs;
  EXPECT_EQ(options.options(), Options());
  EXPECT_TRUE(std::any_of(log.records.begin(), log.records.end(), [&](const LogRecord& r) {
    return r.source == "PlayerSaveProvider" && r.message.find(kept.string()) != std::string::npos;
  }));

  run(provider.createSave("Ada"));
  EXPECT_EQ(PlayerSave::decode(readText(saveFile), AchievementDataService::instance()).playerName,
            "Ada");
  EXPECT_EQ(readText(kept), contents[0]);
}

TEST_F(ProfileTest, AFileThatIsNoProfileIsKeptBeforeASaveReplacesIt) {
  start();
  run(provider.createSave("Ada"));
  // Changes the file behind the provider's back after it was written. The save therefore has to
  // look at what is on disk now and not rely on what it loaded or wrote earlier.
  writeText(saveFile, "garbage written by something else");
  run(provider.save());
  EXPECT_EQ(PlayerSave::decode(readText(saveFile), AchievementDataService::instance()).playerName,
            "Ada");
  const auto kept = testing::filesStartingWith(saveFile.parent_path(), "save.unreadable-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(readText(kept[0]), "garbage written by something else");
}

RunRecord finishedRound(std::int64_t seed, bool won) {
  Statistics round;
  round.turnsSurvived = 4;
  round.piecesKilled = 6;
  // The only piece used in the round, so it is the one the record names as favourite.
  round.pieceUsage.add("Scout", 2);
  return RunRecord::ofRound(round, seed, won, localNow());
}

TEST_F(ProfileTest, AFinishedRoundGoesFirstInTheHistoryAndIsSavedWithTheProfile) {
  start();
  provider.recordRun(finishedRound(1, true));
  EXPECT_FALSE(provider.playerSave()) << "without a profile there is no history to keep";

  run(provider.createSave("Ada"));
  int notes = 0;
  auto sub = provider.listen([&] { ++notes; });
  provider.recordRun(finishedRound(11, false));
  provider.recordRun(finishedRound(12, true));
  EXPECT_EQ(notes, 2);
  // The one write is createSave()'s. Recording a round changes the profile in memory and notifies,
  // and the file follows with the next save().
  EXPECT_EQ(fileSystem->writes, 1) << "a round alone writes nothing";

  run(provider.save());
  const PlayerSave written =
      PlayerSave::decode(readText(saveFile), AchievementDataService::instance());
  ASSERT_EQ(written.runHistory.size(), 2u);
  // Newest first: seed 12 was recorded after seed 11 and stands at index 0.
  EXPECT_EQ(written.runHistory.records()[0].seed, 12);
  EXPECT_TRUE(written.runHistory.records()[0].won);
  EXPECT_EQ(written.runHistory.records()[1].seed, 11);
  EXPECT_EQ(written.runHistory.records()[1].favoritePiece, "Scout");

  // The next start hands the same history out again.
  PlayerSaveProvider again{&service};
  again.update(options, achievements, statistics);
  run(again.initialize());
  EXPECT_EQ(again.playerSave()->runHistory, written.runHistory);
}

// A round the reader had to leave out is lost to the profile, but not to the
// player: the file that holds it is kept before the first save replaces it.
TEST_F(ProfileTest, AFileWithBrokenRoundsIsKeptBeforeASaveReplacesIt) {
  PlayerSave stored = sampleProfile();
  stored.runHistory.add(finishedRound(21, false));
  stored.runHistory.add(finishedRound(22, false));
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(stored.encode());
  // The history is stored newest first, so index 1 is seed 21, the round added first. Seed 22 is
  // left whole and is the one expected after loading.
  doc["runHistory"][1]["won"] = "maybe";
  const std::string original = doc.dump();
  writeText(saveFile, original);

  start();
  ASSERT_TRUE(provider.playerSave());
  EXPECT_EQ(provider.playerSave()->playerName, "Ada");
  ASSERT_EQ(provider.playerSave()->runHistory.size(), 1u);
  EXPECT_EQ(provider.playerSave()->runHistory.records()[0].seed, 22);
  // The log names the entry by its index in the file, here 1.
  EXPECT_TRUE(std::any_of(log.records.begin(), log.records.end(), [](const LogRecord& r) {
    return r.source == "PlayerSaveService" && r.message.find("entry 1") != std::string::npos;
  }));
  EXPECT_TRUE(testing::filesStartingWith(saveFile.parent_path(), "save.unreadable-").empty())
      << "reading alone moves nothing";

  run(provider.save());
  const auto kept = testing::filesStartingWith(saveFile.parent_path(), "save.unreadable-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(readText(kept[0]), original);
  // The rewritten file decodes without problems, which is why the second save below finds nothing
  // more to keep.
  EXPECT_TRUE(
      PlayerSave::decode(readText(saveFile), AchievementDataService::instance()).problems.empty());

  run(provider.save());
  EXPECT_EQ(testing::filesStartingWith(saveFile.parent_path(), "save.unreadable-").size(), 1u)
      << "the file written since is whole: nothing more to keep";
}

// A value no play or setting can produce costs only that value, and not even
// that for good: the file that holds it is kept before a save replaces it.
TEST_F(ProfileTest, ADamagedProfileLoadsAndIsKeptAsideByteForByteBeforeTheNextWrite) {
  struct Case {
    std::string pointer;
    nlohmann::ordered_json value;
    // Run after loading with the provider of that case. The stores are the fixture's own and are
    // overwritten by each load, so most checks read them directly.
    std::function<void(const PlayerSaveProvider&)> check;
  };
  const std::vector<Case> cases = {
      {"/options/aspectRatio", 1e9,
       [&](const PlayerSaveProvider&) {
         EXPECT_EQ(options.options().aspectRatio, std::nullopt);
         ASSERT_EQ(window.sizesSet.size(), 1u);
         // With no usable aspect ratio the window falls back to 16:9 at a height of 970, about
         // 1724 wide.
         EXPECT_DOUBLE_EQ(window.sizesSet[0].width, 970 * 16.0 / 9.0);
       }},
      {"/options/uiScaling", 1e-300,
       [&](const PlayerSaveProvider&) { EXPECT_EQ(options.options().uiScaling, 1.0); }},
      {"/playerName", std::string(1 << 20, 'a'),
       [](const PlayerSaveProvider& p) {
         // A name of 1,048,576 characters is cut to its first 24 and not dropped.
         EXPECT_EQ(p.playerSave()->playerName, std::string(24, 'a'));
       }},
      {"/cumulativeStatistics/roundsPlayed", -4,
       [&](const PlayerSaveProvider&) {
         // The sample holds 4 rounds; the negative value becomes 0, with no attempt to guess the
         // earlier number.
         EXPECT_EQ(statistics.cumulativeStatistics()->roundsPlayed, 0);
       }},
      {"/achievements/achievements/2/progress", INT64_MAX,
       [&](const PlayerSaveProvider&) {
         EXPECT_EQ(achievements.achievements().achievements[2].progress, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    fs::remove_all(folder);
    // The records and window sizes pile up in the fixture, and the checks below expect exactly one
    // of each for every case.
    log.records.clear();
    window.sizesSet.clear();
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(sampleProfile().encode());
    doc[nlohmann::ordered_json::json_pointer(c.pointer)] = c.value;
    const std::string original = doc.dump();
    writeText(saveFile, original);

    PlayerSaveProvider loaded{&service};
    loaded.update(options, achievements, statistics);
    run(loaded.initialize());
    ASSERT_TRUE(loaded.playerSave());
    EXPECT_FALSE(loaded.unreadableSave());
    EXPECT_EQ(options.options().masterVolume, 0.5) << "the rest of the profile as it stands";
    c.check(loaded);
    EXPECT_EQ(std::count_if(log.records.begin(), log.records.end(),
                            [](const LogRecord& r) {
                              return r.message.find("kept aside") != std::string::npos;
                            }),
              1);
    EXPECT_TRUE(testing::filesStartingWith(saveFile.parent_path(), "save.unreadable-").empty())
        << "reading alone moves nothing";

    run(loaded.save());
    const auto kept = testing::filesStartingWith(saveFile.parent_path(), "save.unreadable-");
    ASSERT_EQ(kept.size(), 1u);
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts on failure, a megabyte
    // each in the case of the long name.
    EXPECT_TRUE(readText(kept[0]) == original) << "kept byte for byte";
    EXPECT_TRUE(PlayerSave::decode(readText(saveFile), AchievementDataService::instance())
                    .problems.empty());
    run(loaded.save());
    EXPECT_EQ(testing::filesStartingWith(saveFile.parent_path(), "save.unreadable-").size(), 1u);
  }
}

// Process ids repeat (PID namespaces, sandboxed launches), so a file that
// another run left under the name this write would once have used is no
// obstacle, and is not this write's to remove.
TEST_F(ProfileTest, AFileUnderTheOldTemporaryNameIsNeitherWrittenIntoNorRemoved) {
  const fs::path theirs =
      saveFile.parent_path() / ("save.tmp-" + std::to_string(::getpid()) + "-1");
  writeText(theirs, "another run's write");
  LocalFileSystem files(folder);
  files.writeFileAtomically(saveFile, "this run's write");
  EXPECT_EQ(readText(saveFile), "this run's write");
  EXPECT_EQ(readText(theirs), "another run's write");
}

TEST_F(ProfileTest, ATakenTemporaryNameIsPassedOverAndNeverRemoved) {
  class KnownNames final : public LocalFileSystem {
   public:
    using LocalFileSystem::LocalFileSystem;
    std::deque<std::string> parts;  // the last one is given again and again

   protected:
    std::string randomPart() override {
      const std::string part = parts.front();
      if (parts.size() > 1) parts.pop_front();
      return part;
    }
  };
  fs::path taken = saveFile;
  // += joins without a separator and gives "save.tmp-taken" beside the save file; /= would make it
  // a file inside a folder.
  taken += ".tmp-taken";
  writeText(taken, "someone else's");
  writeText(saveFile, "old");
  KnownNames files(folder);
  // The first try meets the taken name and the second succeeds. The file written under "free" is
  // then renamed to the save, so one temporary name is left below: the one that was there before.
  files.parts = {"taken", "free"};
  files.writeFileAtomically(saveFile, "new");
  EXPECT_EQ(readText(saveFile), "new");
  EXPECT_EQ(readText(taken), "someone else's");
  EXPECT_EQ(testing::filesStartingWith(saveFile.parent_path(), "save.tmp-").size(), 1u);

  // Every name taken: the write fails, and what it did not create stays.
  files.parts = {"taken"};
  EXPECT_THROW(files.writeFileAtomically(saveFile, "newer"), fs::filesystem_error);
  EXPECT_EQ(readText(saveFile), "new");
  EXPECT_EQ(readText(taken), "someone else's");
}

TEST_F(ProfileTest, LoadingRemovesStaleTemporaryFilesOfTheSaveAndNothingElse) {
  const std::string profile = sampleProfile().encode();
  writeText(saveFile, profile);
  const fs::path saves = saveFile.parent_path();
  auto file = [&](const std::string& name, std::chrono::seconds age) {
    writeText(saves / name, name);
    // The age is set after the content, because writing the file gives it the current time again.
    fs::last_write_time(saves / name, fs::file_time_type::clock::now() - age);
    return saves / name;
  };
  const std::chrono::seconds hour{3600};
  const std::vector<fs::path> stale = {
      file("save.tmp-4242-3", hour),  // as earlier versions named them
      file("save.tmp-0123456789abcdef", hour),
  };
  // Each of these misses one condition for removal: the first is too recent, the others do not
  // begin with "save.tmp-". Every file contains its own name, so the check below also notices
  // changed content.
  const std::vector<fs::path> kept = {
      file("save.tmp-fedcba9876543210", std::chrono::seconds{5}),  // a write under way
      file("save.unreadable-20240305-140709", hour),
      file("other.tmp-0123456789abcdef", hour),
      file("save.tmp", hour),
  };
  fs::create_directories(saves / "save.tmp-folder");

  start();
  ASSERT_TRUE(provider.playerSave());
  EXPECT_EQ(readText(saveFile), profile);
  for (const fs::path& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
  for (const fs::path& path : kept) EXPECT_EQ(readText(path), path.filename().string());
  EXPECT_TRUE(fs::is_directory(saves / "save.tmp-folder"));
  EXPECT_TRUE(std::any_of(log.records.begin(), log.records.end(), [](const LogRecord& r) {
    return r.message.find("Removed 2 temporary files") != std::string::npos;
  }));
}

TEST_F(ProfileTest, ASaveFileThatIsAFolderIsCalledOne) {
  // Creating a file beneath the save path turns "save" itself into a folder, which can be opened
  // by name but not read as a profile.
  writeText(saveFile / "inside", "x");
  start();
  EXPECT_FALSE(provider.playerSave());
  ASSERT_TRUE(provider.unreadableSave());
  const std::string& reason = provider.unreadableSave()->reason;
  EXPECT_NE(reason.find("save is a folder"), std::string::npos) << reason;
  EXPECT_EQ(reason.find("Input/output"), std::string::npos) << reason;
  // The folder is set aside whole, with what it holds.
  EXPECT_EQ(readText(provider.unreadableSave()->keptAs / "inside"), "x");
}

TEST_F(ProfileTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
  class RefusingRename final : public LocalFileSystem {
   public:
    using LocalFileSystem::LocalFileSystem;

   protected:
    void replaceFile(const fs::path&, const fs::path&) override {
      // Thrown at the last step, when the new content already lies in a temporary file. The writer
      // has to remove that file and pass the exception on.
      throw std::runtime_error("disk full");
    }
  };
  const std::string old = sampleProfile().encode();
  writeText(saveFile, old);
  RefusingRename refusing(folder);
  EXPECT_THROW(refusing.writeFileAtomically(saveFile, "{}"), std::runtime_error);
  EXPECT_EQ(readText(saveFile), old);
  EXPECT_TRUE(testing::filesStartingWith(saveFile.parent_path(), "save.tmp-").empty());
}

// The process dies after the new content is flushed and before the rename.
class CrashBeforeRename final : public LocalFileSystem {
 public:
  using LocalFileSystem::LocalFileSystem;

 protected:
  // _Exit() ends the process without unwinding or destructors, so the clean-up that follows a
  // thrown error does not run and the temporary file stays behind.
  void replaceFile(const fs::path&, const fs::path&) override { std::_Exit(3); }
};

// GoogleTest runs suites whose names end in DeathTest before the others. The test does without the
// fixture and builds a scheduler and service of its own once the crash is over.
TEST(PlayerSaveCrashDeathTest, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
  testing::TempFolder temp;
  const fs::path saveFile = temp.path() / "saves" / "save";
  const std::string old = sampleProfile().encode();
  PlayerSave next = sampleProfile();
  next.playerName = "Bea";
  const std::string updated = next.encode();
  writeText(saveFile, old);

  // The block runs in a child process that ends with code 3. Its memory is gone afterwards, but
  // its changes on disk remain and are what the parent examines.
  EXPECT_EXIT(
      {
        CrashBeforeRename crashing(temp.path());
        crashing.writeFileAtomically(saveFile, updated);
      },
      ::testing::ExitedWithCode(3), "");

  EXPECT_EQ(readText(saveFile), old);
  // The new content was whole on the disk; only the rename was missing.
  const auto left = testing::filesStartingWith(saveFile.parent_path(), "save.tmp-");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(readText(left[0]), updated);

  VirtualScheduler scheduler;
  ScopedScheduler scope{scheduler};
  PlayerSaveService service{std::make_shared<LocalFileSystem>(temp.path())};
  const auto loaded = runTask(scheduler, service.load());
  ASSERT_TRUE(loaded);
  // The next start reads the old profile under its own name; the complete but never renamed file
  // with "Bea" in it is not taken for the save.
  EXPECT_EQ(loaded->playerName, "Ada");
}

}  // namespace
}  // namespace morvane
