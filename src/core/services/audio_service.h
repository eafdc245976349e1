#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "async/task.h"
#include "ports/audio_player.h"

namespace morvane {

// The game's sound effects and its looping music, one player per asset, so a
// sound played again restarts instead of overlapping itself. A failing player
// costs only the operation that met it: it is logged and the game goes on
// without that sound.
class AudioService {
 public:
  static constexpr std::string_view kAssetPath = "assets/audio/";
  static constexpr std::array<std::string_view, 21> kEffectAssets = {
      "tap_01.wav",     "click_01.wav",  "click_02.wav",  "click_03.wav",   "click_04.wav",
      "click_05.wav",   "click_06.wav",  "click_07.wav",  "click_08.wav",   "coins_01.wav",
      "hit_01.wav",     "hover_01.wav",  "hover_02.wav",  "metal_01.wav",   "pop_01.wav",
      "swoosh_01.wav",  "swoosh_02.wav", "swoosh_03.wav", "trumpet_01.wav", "trumpet_02.wav",
      "trumpet_03.wav",
  };
  static constexpr std::string_view kMusicAsset = "Varlo-prelude-in-c-major-piano.mp3";

  // The process-wide service, made on first use with the installed factory, or
  // with silent players when none was installed.
  static AudioService& instance();
  // Must come before the first `instance()`: the players are made when the
  // service is. Throws std::logic_error afterwards.
  static void setPlayerFactory(std::shared_ptr<AudioPlayerFactory> factory);

  // Makes and configures every player (tests make their own services this way).
  explicit AudioService(AudioPlayerFactory& factory);
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  // Each starts its sound without waiting for it; the Task is already done.
  Task<void> playCoins();
  Task<void> playSwoosh();
  Task<void> playTap();
  Task<void> playClick();
  Task<void> playClickAlt();
  Task<void> playTrumpet();
  Task<void> playPop();
  Task<void> playMetal();
  Task<void> playHit();
  Task<void> playMusic();

  // Loads the players one by one in asset order, then starts the music.
  Task<void> initialize();
  // Disposes the players one by one in asset order; nothing plays afterwards.
  Task<void> dispose();

  void setEffectsVolume(double volume);
  // The music sits under the effects: it plays at a quarter of `volume`.
  void setMusicVolume(double volume);

  // Asset file names in the order the players were made: effects, then music.
  std::vector<std::string> assetNames() const;

 private:
  struct Entry {
    std::string fileName;
    std::unique_ptr<AudioPlayer> player;
  };
  Task<void> play(std::string_view fileName);
  Task<void> playSequence(AudioPlayer& player, std::string fileName);
  AudioPlayer& playerFor(std::string_view fileName);
  void logFailure(std::string_view what, std::string_view fileName);

  std::vector<Entry> players_;  // effects in asset order, the music last
  bool disposed_ = false;
};

}  // namespace morvane
