/*
 * Checks the start-up, menu and audio code on a virtual clock, so finishing moments can be
 * compared as exact numbers. Helper initialisers append their name and time to a journal the test
 * owns, and the order of its entries shows what ran side by side. The fixture puts the clock and
 * log sink in place; a test then starts work and lets the scheduler run it until a task completes
 * or nothing is left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_audio_player.h"
#include "ports/scheduler.h"
#include "ports/virtual_scheduler.h"
#include "providers/menu_provider.h"
#include "providers/startup_provider.h"
#include "services/audio_service.h"
#include "test_support.h"

namespace morvane {
namespace {

// An initialiser that takes `delayMs` and may fail; records when it finished.
class SlowInit final : public InitProvider {
 public:
  SlowInit(std::int64_t delayMs, bool fails, std::vector<std::string>& journal, std::string name)
      : delayMs_(delayMs), fails_(fails), journal_(journal), name_(std::move(name)) {}
  Task<void> initialize() override {
    co_await InitProvider::initialize();
    co_await sleep(delayMs_);
    // The throw comes before the journal entry, so an initialiser that fails leaves no trace
    // there.
    if (fails_) throw std::runtime_error(name_ + " broke");
    journal_.push_back(name_ + "@" + std::to_string(currentScheduler().now()));
  }

 private:
  std::int64_t delayMs_;
  bool fails_;
  // Held by reference: the test's vector must outlive this object, and several initialisers share
  // one to record their order.
  std::vector<std::string>& journal_;
  std::string name_;
};

class ShellStoresTest : public ::testing::Test {
 protected:
  VirtualScheduler scheduler;
  // Declared after the scheduler it refers to, so it is built later and destroyed first.
  ScopedScheduler scoped{scheduler};
  RecordingLogSink log;
};

TEST_F(ShellStoresTest, StartupRunsItsInitialisersTogetherThenLogsAndNotifiesOnce) {
  std::vector<std::string> journal;
  SlowInit a(1000, false, journal, "a"), b(300, false, journal, "b");
  StartupProvider startup;
  startup.setInitProviders({&a, &b});
  int notified = 0;
  startup.addListener([&] {
    ++notified;
    journal.push_back("notified@" + std::to_string(scheduler.now()));
  });

  runTask(scheduler, startup.initialize());

  EXPECT_TRUE(startup.initialized());
  EXPECT_TRUE(a.initialized());
  EXPECT_TRUE(b.initialized());
  // Run one after another, a would end at 1000 and b at 1300. Starting together puts b first at
  // 300, and the listener hears once, when the slowest is done at 1000.
  EXPECT_EQ(journal, (std::vector<std::string>{"b@300", "a@1000", "notified@1000"}));
  EXPECT_EQ(notified, 1);
  ASSERT_FALSE(log.records.empty());
  EXPECT_EQ(log.records.back().source, "StartupProvider");
  EXPECT_EQ(log.records.back().message, "initialize");
}

TEST_F(ShellStoresTest, StartupCompletesWhenAnInitialiserFailsOrThereIsNone) {
  std::vector<std::string> journal;
  SlowInit broken(100, true, journal, "broken"), fine(200, false, journal, "fine");
  StartupProvider startup;
  startup.setInitProviders({&broken, &fine});
  // The throw at 100 neither stops the other initialiser nor escapes initialize(), since runTask
  // would rethrow it here.
  runTask(scheduler, startup.initialize());
  EXPECT_EQ(journal, (std::vector<std::string>{"fine@200"}));
  EXPECT_EQ(log.records.back().message, "initialize");

  StartupProvider empty;
  runTask(scheduler, empty.initialize());
  EXPECT_TRUE(empty.initialized());
}

TEST_F(ShellStoresTest, SetScreenStoresSwooshesLogsAndNotifies) {
  testing::FakeAudioPlayerFactory factory;
  AudioService service(factory);
  runTask(scheduler, service.initialize());
  // Drops the entries made while loading, so the front one below comes from setScreen.
  factory.journal.clear();

  MenuProvider menu(&service);
  EXPECT_EQ(menu.screen(), MenuOption::menu);
  int notified = 0;
  menu.addListener([&] { ++notified; });
  menu.setScreen(MenuOption::options);
  scheduler.run();

  EXPECT_EQ(menu.screen(), MenuOption::options);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(log.records.back().source, "MenuProvider");
  EXPECT_EQ(log.records.back().message, "Set Screen");
  ASSERT_FALSE(factory.journal.empty());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // accepts whichever swoosh was picked.
  EXPECT_EQ(factory.journal.front().rfind("swoosh_", 0), 0u);
}

// The program starts the sound and the start-up sequence together once the
// first frame is on screen; the menu must not wait for 22 players to load.
TEST_F(ShellStoresTest, StartupCompletesWhileTheSoundIsStillLoading) {
  testing::FakeAudioPlayerFactory factory;
  factory.delayMs = 10;  // 22 players, 220 ms
  AudioService audio(factory);
  std::vector<std::string> journal;
  SlowInit profile(30, false, journal, "profile");
  StartupProvider startup;
  startup.setInitProviders({&profile});
  MenuProvider menu(&audio);

  // Spawned, not awaited: loading carries on in the background while runTask returns as soon as
  // start-up is done, at 30 of the 220 ms.
  spawn(audio.initialize());
  runTask(scheduler, startup.initialize());
  EXPECT_EQ(scheduler.now(), 30);
  EXPECT_TRUE(startup.initialized());
  EXPECT_FALSE(audio.isReady(AudioService::kMusicAsset));
  menu.setScreen(MenuOption::options);  // its swoosh is not ready: dropped
  EXPECT_EQ(menu.screen(), MenuOption::options);

  scheduler.run();
  EXPECT_EQ(scheduler.now(), 260);  // the last player ready at 220, the music's requests after
  EXPECT_TRUE(factory.player(AudioService::kMusicAsset).playing);
  // One load and no play: the early request was discarded, not kept until the player became ready.
  EXPECT_EQ(factory.player("swoosh_03.wav").calls, std::vector<std::string>{"load"});
}

TEST(MenuOptionTest, NamesRoundTrip) {
  for (auto o :
       {MenuOption::menu, MenuOption::game, MenuOption::options, MenuOption::catalog,
        MenuOption::achievements, MenuOption::statistics, MenuOption::help, MenuOption::credits}) {
    EXPECT_EQ(menuOptionFromName(valueName(o)), o);
    EXPECT_EQ(toString(o), "MenuOption." + std::string(valueName(o)));
  }
  EXPECT_EQ(menuOptionFromName("shop"), std::nullopt);
}

}  // namespace
}  // namespace morvane
