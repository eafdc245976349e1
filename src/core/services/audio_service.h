#pragma once

#include <array>
#include <memory>
#include <optional>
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
//
// The players are made by `initialize`, not with the service: making them is
// the slowest part of the platform's audio, and the program starts it only
// once the window shows its first frame. A sound asked for before its player is
// ready: the music waits for the player and starts with it; an effect is
// dropped with a log line, since it would come too late to go with what it
// marks.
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
  static constexpr std::string_view kMusicAsset = "Varlo-prelude-in-c-major-piano.wav";

  // The process-wide service with the installed factory. Without one it is
  // silent: it makes no players and takes every request without a word, as the
  // simulator and headless tools want.
  static AudioService& instance();
  // A service that never plays, whatever factory is installed: for rounds
  // played out of sight (forecasts, look-ahead copies).
  static AudioService& silent();
  // Must come before the first `instance()`. Throws std::logic_error afterwards.
  static void setPlayerFactory(std::shared_ptr<AudioPlayerFactory> factory);

  // `factory` must outlive the service; no player is made before `initialize`.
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

  // Makes and loads the players one by one in asset order, each after a turn of
  // the scheduler, so the window keeps drawing between them; the music starts
  // as soon as its player is ready. Later calls do nothing.
  Task<void> initialize();
  // Disposes the players made so far, one by one in asset order, and stops
  // `initialize` from making more; nothing plays afterwards.
  Task<void> dispose();

  // While one lives, sound effects are dropped (the music goes on): a round
  // replayed in an instant would otherwise play all its sounds at once.
  class Silence {
   public:
    explicit Silence(AudioService& audio) : audio_(audio) { ++audio_.silenced_; }
    ~Silence() { --audio_.silenced_; }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

   private:
    AudioService& audio_;
  };

  // Both are kept for players not made yet.
  void setEffectsVolume(double volume);
  // The music sits under the effects: it plays at a quarter of `volume`.
  void setMusicVolume(double volume);

  // Asset file names in the order the players are made: effects, then music.
  std::vector<std::string> assetNames() const;
  // Made and asked to load: requests for its sound are played from now on.
  bool isReady(std::string_view fileName) const;

 private:
  struct Entry {
    std::string fileName;
    bool music = false;
    std::unique_ptr<AudioPlayer> player;  // none until `initialize` makes it
    bool ready = false;
    bool loaded = false;   // took its file and loaded it: what "Sounds loaded" counts
    bool waiting = false;  // asked for before it was ready; plays once it is
  };
  // No factory: a silent service.
  explicit AudioService(AudioPlayerFactory* factory);

  Task<void> play(std::string_view fileName);
  Task<void> playSequence(AudioPlayer& player, std::string fileName);
  bool makePlayer(Entry& entry);
  Entry& entryFor(std::string_view fileName);
  const Entry& entryFor(std::string_view fileName) const;
  void logFailure(std::string_view what, std::string_view fileName);

  AudioPlayerFactory* factory_ = nullptr;  // none: silent
  std::vector<Entry> entries_;             // effects in asset order, the music last
  std::optional<double> effectsVolume_;
  std::optional<double> musicVolume_;  // already a quarter of what was asked
  bool started_ = false;
  bool disposed_ = false;
  int silenced_ = 0;
};

}  // namespace morvane
