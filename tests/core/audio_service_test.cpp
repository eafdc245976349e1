#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "async/virtual_scheduler.h"
#include "fake_audio_player.h"
#include "services/audio_service.h"
#include "test_support.h"

namespace morvane {
namespace {

using testing::FakeAudioPlayer;
using testing::FakeAudioPlayerFactory;
using Calls = std::vector<std::string>;

const std::string kMusic = "Varlo-prelude-in-c-major-piano.mp3";

class AudioServiceTest : public ::testing::Test {
 protected:
  void run(Task<void> task) { runTask(scheduler, std::move(task)); }
  FakeAudioPlayer& player(const std::string& fileName) { return factory.player(fileName); }
  void slowDown(std::int64_t ms) {
    for (auto* p : factory.players) p->delayMs = ms;
  }

  RecordingLogSink log;
  VirtualScheduler scheduler;
  ScopedScheduler scope{scheduler};
  FakeAudioPlayerFactory factory;
  AudioService service{factory};
};

TEST_F(AudioServiceTest, OnePreloadedPlayerPerAssetAndOnlyTheMusicLoops) {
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
    EXPECT_TRUE(p.calls.empty());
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asset);
    factory.journal.clear();
    run(c.op(service));
    const Calls expected = {c.asset + ":stop", c.asset + ":seek", c.asset + ":load",
                            c.asset + ":play"};
    EXPECT_EQ(factory.journal, expected);
  }
}

TEST_F(AudioServiceTest, PlayingTheSameSoundAgainRestartsIt) {
  run(service.playHit());
  ASSERT_TRUE(player("hit_01.wav").playing);
  run(service.playHit());
  EXPECT_EQ(player("hit_01.wav").calls, (Calls{"stop", "seek", "load", "play", "seek"}));
}

TEST_F(AudioServiceTest, APlayerStillLoadingIsOnlyAskedToPlay) {
  player("pop_01.wav").loading = true;
  run(service.playPop());
  EXPECT_EQ(player("pop_01.wav").calls, Calls{"play"});
}

TEST_F(AudioServiceTest, PlayingNeverWaitsForTheSound) {
  slowDown(10);
  run(service.playCoins());
  EXPECT_EQ(scheduler.now(), 0);
  EXPECT_EQ(player("coins_01.wav").calls, Calls{"stop"});  // the sequence has only begun
  scheduler.run();
  EXPECT_EQ(scheduler.now(), 40);
  EXPECT_EQ(player("coins_01.wav").calls, (Calls{"stop", "seek", "load", "play"}));
}

TEST_F(AudioServiceTest, TwoQuickPlaysOfOneSoundShareItsPlayer) {
  slowDown(10);
  run(service.playTap());
  scheduler.advance(25);   // stopped and sought, still loading
  run(service.playTap());  // not playing yet: its own full sequence on the same player
  scheduler.run();
  EXPECT_EQ(player("tap_01.wav").calls,
            (Calls{"stop", "seek", "load", "stop", "play", "seek", "load", "play"}));
  EXPECT_EQ(scheduler.now(), 65);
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
  EXPECT_EQ(scheduler.now(), 260);
  EXPECT_TRUE(player(kMusic).playing);
  EXPECT_TRUE(player(kMusic).looping);
}

TEST_F(AudioServiceTest, VolumesFromTheOptions) {
  service.setEffectsVolume(0.375);
  service.setMusicVolume(0.375);
  for (auto* p : factory.players) {
    EXPECT_DOUBLE_EQ(p->volume, p->fileName() == kMusic ? 0.09375 : 0.375) << p->fileName();
  }
}

TEST_F(AudioServiceTest, DisposeReleasesEveryPlayerAndSilencesTheService) {
  run(service.initialize());
  scheduler.run();
  factory.journal.clear();
  run(service.dispose());
  ASSERT_EQ(factory.journal.size(), 22u);
  for (std::size_t i = 0; i < 22; ++i) {
    EXPECT_EQ(factory.journal[i], service.assetNames()[i] + ":dispose");
    EXPECT_TRUE(factory.players[i]->disposed);
  }
  run(service.playHit());
  scheduler.run();
  EXPECT_EQ(factory.journal.size(), 22u);
}

TEST_F(AudioServiceTest, AFailingPlayerEndsOnlyItsOwnOperation) {
  player("hit_01.wav").failing = {"load"};
  run(service.playHit());
  run(service.playMetal());
  scheduler.run();
  EXPECT_EQ(player("hit_01.wav").calls, (Calls{"stop", "seek", "load"}));  // no play after it
  EXPECT_TRUE(player("metal_01.wav").playing);
  ASSERT_EQ(log.records.size(), 1u);
  EXPECT_EQ(log.records[0].source, "AudioService");
  EXPECT_EQ(log.records[0].message, "Failed to play hit_01.wav: load failed");

  // At start-up a broken asset costs that sound only.
  log.records.clear();
  run(service.initialize());
  scheduler.run();
  EXPECT_EQ(log.records.size(), 1u);
  EXPECT_EQ(player("metal_01.wav").calls.back(), "load");
  EXPECT_TRUE(player(kMusic).playing);
}

TEST_F(AudioServiceTest, AFailingVolumeChangeIsLoggedNotThrown) {
  player("hit_01.wav").failing = {"volume"};
  EXPECT_NO_THROW(service.setEffectsVolume(0.5));
  EXPECT_EQ(log.records.size(), 1u);
  EXPECT_DOUBLE_EQ(player("coins_01.wav").volume, 0.5);  // before the failing one
  service.setMusicVolume(1.0);
  EXPECT_DOUBLE_EQ(player(kMusic).volume, 0.25);
}

}  // namespace
}  // namespace morvane
