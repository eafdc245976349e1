#include "services/audio_service.h"

#include <exception>
#include <stdexcept>

#include "async/spawn.h"
#include "utils/logger.h"

namespace morvane {

namespace {

// Stands in until the application installs the platform's players, and in
// headless runs: every request succeeds and nothing is ever heard.
class SilentAudioPlayer final : public AudioPlayer {
 public:
  void setSource(const std::string&, bool) override {}
  void setLooping(bool) override {}
  void setVolume(double) override {}
  Task<void> load() override { return Task<void>(); }
  Task<void> play() override { return Task<void>(); }
  Task<void> stop() override { return Task<void>(); }
  Task<void> seekToStart() override { return Task<void>(); }
  Task<void> dispose() override { return Task<void>(); }
  bool isLoading() const override { return false; }
  bool isReadyAndPlaying() const override { return false; }
};

class SilentAudioPlayerFactory final : public AudioPlayerFactory {
 public:
  std::unique_ptr<AudioPlayer> createPlayer() override {
    return std::make_unique<SilentAudioPlayer>();
  }
};

struct Installed {
  std::shared_ptr<AudioPlayerFactory> factory;
  AudioService* service = nullptr;
};

Installed& installed() {
  static Installed state;
  return state;
}

std::string describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

AudioService& AudioService::instance() {
  auto& state = installed();
  if (!state.service) {
    SilentAudioPlayerFactory silent;
    // Never destroyed: the platform's players may depend on an audio facility
    // that is already gone when static objects are torn down at exit.
    state.service = new AudioService(state.factory ? *state.factory : silent);
  }
  return *state.service;
}

void AudioService::setPlayerFactory(std::shared_ptr<AudioPlayerFactory> factory) {
  auto& state = installed();
  if (state.service) throw std::logic_error("AudioService already made its players");
  state.factory = std::move(factory);
}

AudioService::AudioService(AudioPlayerFactory& factory) {
  players_.reserve(kEffectAssets.size() + 1);
  auto add = [&](std::string_view fileName) -> AudioPlayer& {
    auto player = factory.createPlayer();
    if (!player) throw std::logic_error("The audio player factory made no player");
    players_.push_back(Entry{std::string(fileName), std::move(player)});
    AudioPlayer& added = *players_.back().player;
    try {
      added.setSource("asset:///" + std::string(kAssetPath) + std::string(fileName), true);
    } catch (...) {
      logFailure("set the source of", fileName);
    }
    return added;
  };
  for (auto fileName : kEffectAssets) add(fileName);
  AudioPlayer& music = add(kMusicAsset);
  try {
    music.setLooping(true);
  } catch (...) {
    logFailure("loop", kMusicAsset);
  }
}

std::vector<std::string> AudioService::assetNames() const {
  std::vector<std::string> names;
  names.reserve(players_.size());
  for (const auto& entry : players_) names.push_back(entry.fileName);
  return names;
}

void AudioService::logFailure(std::string_view what, std::string_view fileName) {
  Logger::log("Failed to " + std::string(what) + " " + std::string(fileName) + ": " +
                  describe(std::current_exception()),
              *this);
}

AudioPlayer& AudioService::playerFor(std::string_view fileName) {
  for (auto& entry : players_) {
    if (entry.fileName == fileName) return *entry.player;
  }
  throw std::invalid_argument("No audio asset named " + std::string(fileName));
}

Task<void> AudioService::play(std::string_view fileName) {
  // A disposed player must not be touched again.
  if (!disposed_) spawn(playSequence(playerFor(fileName), std::string(fileName)), "AudioService");
  return Task<void>();
}

Task<void> AudioService::playSequence(AudioPlayer& player, std::string fileName) {
  try {
    if (player.isLoading()) {
      co_await player.play();
    } else if (player.isReadyAndPlaying()) {
      // One player per asset: a sound asked for again starts over.
      co_await player.seekToStart();
    } else {
      co_await player.stop();
      co_await player.seekToStart();
      co_await player.load();
      co_await player.play();
    }
  } catch (...) {
    logFailure("play", fileName);
  }
}

Task<void> AudioService::playCoins() { return play("coins_01.wav"); }
Task<void> AudioService::playSwoosh() { return play("swoosh_03.wav"); }
Task<void> AudioService::playTap() { return play("tap_01.wav"); }
Task<void> AudioService::playClick() { return play("click_08.wav"); }
Task<void> AudioService::playClickAlt() { return play("click_02.wav"); }
Task<void> AudioService::playTrumpet() { return play("trumpet_03.wav"); }
Task<void> AudioService::playPop() { return play("pop_01.wav"); }
Task<void> AudioService::playMetal() { return play("metal_01.wav"); }
Task<void> AudioService::playHit() { return play("hit_01.wav"); }
Task<void> AudioService::playMusic() { return play(kMusicAsset); }

Task<void> AudioService::initialize() {
  // An asset that fails to load is one missing sound, not a reason to leave
  // the rest unloaded or the music silent.
  for (auto& entry : players_) {
    try {
      co_await entry.player->load();
    } catch (...) {
      logFailure("load", entry.fileName);
    }
  }
  co_await playMusic();
}

Task<void> AudioService::dispose() {
  disposed_ = true;
  for (auto& entry : players_) {
    try {
      co_await entry.player->dispose();
    } catch (...) {
      logFailure("dispose", entry.fileName);
    }
  }
}

void AudioService::setEffectsVolume(double volume) {
  for (std::size_t i = 0; i < kEffectAssets.size(); ++i) {
    try {
      players_[i].player->setVolume(volume);
    } catch (...) {
      logFailure("set the volume of", players_[i].fileName);
      return;
    }
  }
}

void AudioService::setMusicVolume(double volume) {
  try {
    players_.back().player->setVolume(volume * 0.25);
  } catch (...) {
    logFailure("set the volume of", players_.back().fileName);
  }
}

}  // namespace morvane
