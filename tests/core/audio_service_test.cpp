/*
 * Drives the audio service with fake players in virtual time and checks which calls reach which
 * player, in what order and when. A fake player keeps its own list of calls, while the factory's
 * journal joins those of all players as "file:call", which makes order across players visible. The
 * service works partly in the background: a play request returns before its sequence of stop,
 * seek, load and play is through, so tests drain the scheduler before they look at the end state.
 * Delays, missing files and failing calls are switched on through the factory or a single player.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_audio_player.h"
#include "ports/virtual_scheduler.h"
#include "services/audio_service.h"
#include "test_support.h"

namespace morvane {
namespace {

using testing::FakeAudioPlayer;
using testing::FakeAudioPlayerFactory;
using Calls = std::vector<std::string>;

// Last in the asset order, so its player is the last to be made, and the one player that loops.
const std::string kMusic = "Varlo-prelude-in-c-major-piano.wav";

// The service is the last member and therefore the first to be destroyed, while the factory it was
// given and the scheduler still exist.
class AudioServiceTest : public ::testing::Test {
 protected:
  // Returns as soon as this task ends; work the service left in the background may still be
  // waiting. Call scheduler.run() to finish that too.
  void run(Task<void> task) { runTask(scheduler, std::move(task)); }
  // Every player made and loaded, the music playing, and nothing recorded yet.
  void start() {
    run(service.initialize());
    // initialize returns while the music is still being started; without this run, the rest of
    // that sequence would land in the lists after they were cleared.
    scheduler.run();
    factory.journal.clear();
    for (auto* p : factory.players) p->calls.clear();
  }
  FakeAudioPlayer& player(const std::string& fileName) { return factory.player(fileName); }
  // The factory's delay goes to players made later, the loop reaches those that exist already.
  // Before initialize the loop finds nothing, after start the loop is what counts.
  void slowDown(std::int64_t ms) {
    factory.delayMs = ms;
    for (auto* p : factory.players) p->delayMs = ms;
  }
  std::vector<std::string> logLines() const {
    std::vector<std::string> lines;
    for (const auto& r : log.records) lines.push_back(r.source + ": " + r.message);
    return lines;
  }

  RecordingLogSink log;
  VirtualScheduler scheduler;
  ScopedScheduler scope{scheduler};
  FakeAudioPlayerFactory factory;
  AudioService service{factory};
};

TEST_F(AudioServiceTest, InitializeMakesOnePreloadedPlayerPerAssetAndOnlyTheMusicLoops) {
  EXPECT_TRUE(factory.players.empty()) << "nothing is made with the service";
  EXPECT_FALSE(service.isReady(kMusic));
  run(service.initialize());
  const Calls expected = {"tap_01.wav",     "click_01.wav",  "click_02.wav",   "click_03.wav",
                          "click_04.wav",   "click_05.wav",  "click_06.wav",   "click_07.wav",
                          "click_08.wav",   "coins_01.wav",  "hit_01.wav",     "hover_01.wav",
                          "hover_02.wav",   "metal_01.wav",  "pop_01.wav",     "swoosh_01.wav",
                          "swoosh_02.wav",  "swoosh_03.wav", "trumpet_01.wav", "trumpet_02.wav",
                          "trumpet_03.wav", kMusic};
  EXPECT_EQ(service.assetNames(), expected);
  ASSERT_EQ(factory.players.size(), 22u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const FakeAudioPlayer& p = *factory.players[i];
    EXPECT_EQ(p.source, "asset:///assets/audio/" + expected[i]);
    EXPECT_TRUE(p.preload);
    EXPECT_EQ(p.looping, expected[i] == kMusic) << expected[i];
    // front() is used because the music player may already have a second call: its start sequence
    // begins before initialize returns.
    EXPECT_EQ(p.calls.front(), "load");
    EXPECT_TRUE(service.isReady(expected[i]));
  }
}

TEST_F(AudioServiceTest, EachPlayOperationPlaysItsAsset) {
  struct Case {
    std::function<Task<void>(AudioService&)> op;
    std::string asset;
  };
  const Case cases[] = {
      {[](auto& s) { return s.playCoins(); }, "coins_01.wav"},
      {[](auto& s) { return s.playSwoosh(); }, "swoosh_03.wav"},
      {[](auto& s) { return s.playTap(); }, "tap_01.wav"},
      {[](auto& s) { return s.playClick(); }, "click_08.wav"},
      {[](auto& s) { return s.playClickAlt(); }, "click_02.wav"},
      {[](auto& s) { return s.playTrumpet(); }, "trumpet_03.wav"},
      {[](auto& s) { return s.playPop(); }, "pop_01.wav"},
      {[](auto& s) { return s.playMetal(); }, "metal_01.wav"},
      {[](auto& s) { return s.playHit(); }, "hit_01.wav"},
      {[](auto& s) { return s.playMusic(); }, kMusic},
  };
  start();
  // A player that is still playing would get a lone seek, as the restart test shows, instead of
  // the four calls expected below.
  player(kMusic).playing = false;  // as if it had ended, like the effects
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asset);
    factory.journal.clear();
    run(c.op(service));
    // The journal holds the calls of all players, so an exact match also proves that no other
    // player was touched.
    const Calls expected = {c.asset + ":stop", c.asset + ":seek", c.asset + ":load",
                            c.asset + ":play"};
    EXPECT_EQ(factory.journal, expected);
  }
}

TEST_F(AudioServiceTest, PlayingTheSameSoundAgainRestartsIt) {
  start();
  run(service.playHit());
  ASSERT_TRUE(player("hit_01.wav").playing);
  run(service.playHit());
  // The first play runs the full sequence of four calls; the second finds the sound playing and
  // adds just the last seek.
  EXPECT_EQ(player("hit_01.wav").calls, (Calls{"stop", "seek", "load", "play", "seek"}));
}

TEST_F(AudioServiceTest, APlayerStillLoadingIsOnlyAskedToPlay) {
  start();
  player("pop_01.wav").loading = true;
  run(service.playPop());
  EXPECT_EQ(player("pop_01.wav").calls, Calls{"play"});
}

TEST_F(AudioServiceTest, PlayingNeverWaitsForTheSound) {
  start();
  slowDown(10);
  const std::int64_t t0 = scheduler.now();
  run(service.playCoins());
  EXPECT_EQ(scheduler.now(), t0);
  EXPECT_EQ(player("coins_01.wav").calls, Calls{"stop"});  // the sequence has only begun
  scheduler.run();
  // The four calls take 10 ms each and follow one another, so the sequence ends 40 ms after the
  // request, though the request itself took no time.
  EXPECT_EQ(scheduler.now(), t0 + 40);
  EXPECT_EQ(player("coins_01.wav").calls, (Calls{"stop", "seek", "load", "play"}));
}

TEST_F(AudioServiceTest, TwoQuickPlaysOfOneSoundShareItsPlayer) {
  start();
  slowDown(10);
  const std::int64_t t0 = scheduler.now();
  run(service.playTap());
  scheduler.advance(25);   // stopped and sought, still loading
  run(service.playTap());  // not playing yet: its own full sequence on the same player
  scheduler.run();
  // With 10 ms a call, the first sequence begins its calls at 0, 10, 20 and 30, the second at 25,
  // 35, 45 and 55. Merged by time, the second stop at 25 comes before the first play at 30, and
  // the last call ends at 65.
  EXPECT_EQ(player("tap_01.wav").calls,
            (Calls{"stop", "seek", "load", "stop", "play", "seek", "load", "play"}));
  EXPECT_EQ(scheduler.now(), t0 + 65);
}

TEST_F(AudioServiceTest, InitializeLoadsInAssetOrderThenStartsTheMusicWithoutWaiting) {
  slowDown(10);
  run(service.initialize());
  EXPECT_EQ(scheduler.now(), 220);  // 22 loads of 10 ms, one after the other
  ASSERT_EQ(factory.journal.size(), 23u);
  for (std::size_t i = 0; i < 22; ++i) {
    EXPECT_EQ(factory.journal[i], service.assetNames()[i] + ":load");
  }
  EXPECT_EQ(factory.journal[22], kMusic + ":stop");
  scheduler.run();
  // The music's stop, seek, load and play begin at 220 and take 10 ms each.
  EXPECT_EQ(scheduler.now(), 260);
  EXPECT_TRUE(player(kMusic).playing);
  EXPECT_TRUE(player(kMusic).looping);
}

// The window's thread draws between two turns of the scheduler: it must get
// one after every player made, not once after all of them.
TEST_F(AudioServiceTest, InitializeMakesOnePlayerPerTurnOfTheScheduler) {
  std::vector<std::size_t> madeAtEachTurn;
  auto watch = [&]() -> Task<void> {
    for (int turn = 0; turn < 22; ++turn) {
      // A sleep of zero gives up the turn without moving the clock. This task is spawned after
      // initialize and so wakes behind it each time, seeing 1 player at its first turn and 22 at
      // its last.
      co_await sleep(0);
      madeAtEachTurn.push_back(factory.players.size());
    }
  };
  spawn(service.initialize());
  EXPECT_TRUE(factory.players.empty()) << "nothing is made inside the call";
  spawn(watch());
  scheduler.run();
  std::vector<std::size_t> expected(22);
  for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = i + 1;
  EXPECT_EQ(madeAtEachTurn, expected);
  EXPECT_EQ(scheduler.now(), 0);
}

// Effects that came late would not go with what they mark; the music only
// needs to start.
TEST_F(AudioServiceTest, ASoundAskedForBeforeItsPlayerIsReadyIsDroppedOrWaitsForIt) {
  spawn(service.playHit());  // before the sound is started at all
  slowDown(10);
  spawn(service.initialize());
  // With 10 ms a load, the 11th load runs from 100 to 110. Time 105 lies inside it, and the
  // further 10 ms below lead to 115, when it is done.
  scheduler.advance(105);  // hit_01.wav, the 11th player, is made and still loading
  ASSERT_EQ(factory.players.size(), 11u);
  EXPECT_FALSE(service.isReady("hit_01.wav"));
  spawn(service.playHit());
  spawn(service.playMusic());
  scheduler.advance(10);
  EXPECT_TRUE(service.isReady("hit_01.wav"));
  spawn(service.playHit());
  scheduler.run();

  // One load from initialize and one play sequence: of the three requests for this sound, the
  // first two were dropped and logged, and just the third came after the load.
  EXPECT_EQ(player("hit_01.wav").calls, (Calls{"load", "stop", "seek", "load", "play"}));
  // Asked for by initialize and once more while loading: started once, when ready.
  EXPECT_EQ(player(kMusic).calls, (Calls{"load", "stop", "seek", "load", "play"}));
  EXPECT_TRUE(player(kMusic).playing);
  const std::string dropped = "AudioService: Dropped hit_01.wav: its player is not ready yet";
  EXPECT_EQ(logLines(), (Calls{dropped, dropped, "AudioService: Sounds loaded: 22 of 22"}));
}

TEST_F(AudioServiceTest, VolumesFromTheOptionsReachPlayersMadeBeforeAndAfter) {
  auto expectVolumes = [&](double effects, double music) {
    for (auto* p : factory.players) {
      EXPECT_DOUBLE_EQ(p->volume, p->fileName() == kMusic ? music : effects) << p->fileName();
    }
  };
  service.setEffectsVolume(0.375);
  service.setMusicVolume(0.375);
  start();
  ASSERT_EQ(factory.players.size(), 22u);
  // The music is scaled to a quarter of its setting, 0.375 * 0.25 = 0.09375, while the effects
  // take theirs unchanged. Both were set before a player existed, so the service has to remember
  // them.
  expectVolumes(0.375, 0.09375);
  service.setEffectsVolume(0.5);
  service.setMusicVolume(1.0);
  expectVolumes(0.5, 0.25);
}

TEST_F(AudioServiceTest, DisposeReleasesEveryPlayerAndSilencesTheService) {
  start();
  EXPECT_EQ(logLines(), (Calls{"AudioService: Sounds loaded: 22 of 22"}));
  log.records.clear();
  run(service.dispose());
  ASSERT_EQ(factory.journal.size(), 22u);
  for (std::size_t i = 0; i < 22; ++i) {
    EXPECT_EQ(factory.journal[i], service.assetNames()[i] + ":dispose");
    EXPECT_TRUE(factory.players[i]->disposed);
  }
  run(service.playHit());
  scheduler.run();
  EXPECT_EQ(factory.journal.size(), 22u);
  // After dispose a request is ignored without a word, unlike one made before the player is ready,
  // which logs that it was dropped.
  EXPECT_TRUE(log.records.empty());
}

TEST_F(AudioServiceTest, DisposeWhileLoadingMakesNoMorePlayers) {
  slowDown(10);
  spawn(service.initialize());
  // The loads start at 0, 10, 20 and 30, so 35 falls into the fourth, click_03.wav. dispose has to
  // release that one as well and keep the fifth from being made.
  scheduler.advance(35);  // the 4th player is loading
  run(service.dispose());
  scheduler.run();
  ASSERT_EQ(factory.players.size(), 4u);
  for (auto* p : factory.players) EXPECT_TRUE(p->disposed) << p->fileName();
  EXPECT_FALSE(service.isReady("click_03.wav"));
}

// The count says what will really sound: a player that was never made, one
// whose file is missing and one whose load failed are three sounds short.
TEST_F(AudioServiceTest, ABrokenAssetCostsOnlyItsOwnSound) {
  // The index counts from zero in asset order: tap is 0, the clicks are 1 to 8, coins 9 and hit
  // 10.
  factory.failingCreation = 10;  // hit_01.wav has no player
  factory.failing = {"coins_01.wav:source", "metal_01.wav:load"};
  start();
  EXPECT_EQ(factory.players.size(), 21u);
  EXPECT_TRUE(player(kMusic).playing);
  EXPECT_EQ(logLines(),
            (Calls{"AudioService: Failed to set the source of coins_01.wav: no such file",
                   "AudioService: Failed to make the player of hit_01.wav: no player today",
                   "AudioService: Failed to load metal_01.wav: load failed",
                   "AudioService: Sounds loaded: 19 of 22"}));

  log.records.clear();
  run(service.playHit());
  run(service.playMetal());
  run(service.playPop());
  scheduler.run();
  // This player exists although its first load failed, so a request is tried again and not
  // dropped. The load fails once more and ends the sequence before play.
  EXPECT_EQ(player("metal_01.wav").calls, (Calls{"stop", "seek", "load"}));  // no play after it
  EXPECT_TRUE(player("pop_01.wav").playing);
  EXPECT_EQ(logLines(), (Calls{"AudioService: Dropped hit_01.wav: its player is not ready yet",
                               "AudioService: Failed to play metal_01.wav: load failed"}));
}

TEST_F(AudioServiceTest, AFailingVolumeChangeIsLoggedNotThrown) {
  start();
  log.records.clear();
  player("hit_01.wav").failing = {"volume"};
  EXPECT_NO_THROW(service.setEffectsVolume(0.5));
  EXPECT_EQ(log.records.size(), 1u);
  // Coins has index 9 and hit index 10, so this player was changed before the failure came.
  EXPECT_DOUBLE_EQ(player("coins_01.wav").volume, 0.5);  // before the failing one
  service.setMusicVolume(1.0);
  EXPECT_DOUBLE_EQ(player(kMusic).volume, 0.25);
}

// Without a factory (the simulator, headless tools) nothing is made and
// nothing is said.
TEST(SilentAudioServiceTest, TakesEveryRequestQuietly) {
  RecordingLogSink log;
  VirtualScheduler scheduler;
  ScopedScheduler scope{scheduler};
  // No factory is passed in here. The missing player is not reported either, whereas a service
  // with a factory logs a dropped request.
  AudioService& silent = AudioService::instance();
  runTask(scheduler, silent.initialize());
  runTask(scheduler, silent.playHit());
  runTask(scheduler, silent.playMusic());
  silent.setEffectsVolume(0.5);
  scheduler.run();
  EXPECT_FALSE(silent.isReady("hit_01.wav"));
  EXPECT_TRUE(log.records.empty());
}

}  // namespace
}  // namespace morvane
