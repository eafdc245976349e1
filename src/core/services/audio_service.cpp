#include "services/audio_service.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "async/spawn.h"
#include "ports/scheduler.h"
#include "utils/logger.h"

namespace morvane {

namespace {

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
    // Never destroyed: the platform's players may depend on an audio facility
    // that is already gone when static objects are torn down at exit.
    state.service = new AudioService(state.factory.get());
  }
  return *state.service;
}

AudioService& AudioService::silent() {
  static AudioService* service = new AudioService(nullptr);
  return *service;
}

void AudioService::setPlayerFactory(std::shared_ptr<AudioPlayerFactory> factory) {
  auto& state = installed();
  if (state.service) throw std::logic_error("AudioService already exists");
  state.factory = std::move(factory);
}

AudioService::AudioService(AudioPlayerFactory& factory) : AudioService(&factory) {}

AudioService::AudioService(AudioPlayerFactory* factory) : factory_(factory) {
  entries_.resize(kEffectAssets.size() + 1);
  for (std::size_t i = 0; i < kEffectAssets.size(); ++i) {
    entries_[i].fileName = kEffectAssets[i];
  }
  entries_.back().fileName = kMusicAsset;
  entries_.back().music = true;
}

std::vector<std::string> AudioService::assetNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& entry : entries_) names.push_back(entry.fileName);
  return names;
}

bool AudioService::isReady(std::string_view fileName) const { return entryFor(fileName).ready; }

void AudioService::logFailure(std::string_view what, std::string_view fileName) {
  Logger::log("Failed to " + std::string(what) + " " + std::string(fileName) + ": " +
                  describe(std::current_exception()),
              *this);
}

const AudioService::Entry& AudioService::entryFor(std::string_view fileName) const {
  for (const auto& entry : entries_) {
    if (entry.fileName == fileName) return entry;
  }
  throw std::invalid_argument("No audio asset named " + std::string(fileName));
}

AudioService::Entry& AudioService::entryFor(std::string_view fileName) {
  return const_cast<Entry&>(std::as_const(*this).entryFor(fileName));
}

bool AudioService::makePlayer(Entry& entry) {
  try {
    auto player = factory_->createPlayer();
    if (!player) throw std::logic_error("the audio player factory made no player");
    entry.player = std::move(player);
  } catch (...) {
    logFailure("make the player of", entry.fileName);
    return false;
  }
  AudioPlayer& player = *entry.player;
  try {
    player.setSource("asset:///" + std::string(kAssetPath) + entry.fileName, true);
    entry.loaded = true;  // until its load says otherwise
  } catch (...) {
    logFailure("set the source of", entry.fileName);
  }
  try {
    if (entry.music) player.setLooping(true);
    // Until the options are applied the players keep their own full volume.
    const auto& volume = entry.music ? musicVolume_ : effectsVolume_;
    if (volume) player.setVolume(*volume);
  } catch (...) {
    logFailure("set up", entry.fileName);
  }
  return true;
}

Task<void> AudioService::play(std::string_view fileName) {
  // A disposed player must not be touched again.
  if (!factory_ || disposed_) return Task<void>();
  Entry& entry = entryFor(fileName);
  // A round played again at once is heard from where it stands, not before.
  if (silenced_ > 0 && !entry.music) return Task<void>();
  if (entry.ready) {
    spawn(playSequence(*entry.player, entry.fileName), "AudioService");
  } else if (entry.music) {
    entry.waiting = true;
  } else {
    Logger::log("Dropped " + entry.fileName + ": its player is not ready yet", *this);
  }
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
  if (!factory_ || started_) co_return;
  started_ = true;
  // Asked for now, the music starts as soon as its player is ready.
  co_await playMusic();
  for (auto& entry : entries_) {
    // Making a platform player blocks its thread for a while; the window's
    // thread must get to draw between two of them.
    co_await sleep(0);
    if (disposed_) co_return;
    if (!makePlayer(entry)) continue;
    // An asset that fails to load is one missing sound, not a reason to leave
    // the rest unloaded or the music silent: the play sequence loads again.
    try {
      co_await entry.player->load();
    } catch (...) {
      entry.loaded = false;
      logFailure("load", entry.fileName);
    }
    if (disposed_) co_return;
    entry.ready = true;
    if (std::exchange(entry.waiting, false)) {
      spawn(playSequence(*entry.player, entry.fileName), "AudioService");
    }
  }
  // One line per start: where a sound went missing, the lines before it say.
  const auto loaded = std::count_if(entries_.begin(), entries_.end(),
                                    [](const Entry& entry) { return entry.loaded; });
  Logger::log("Sounds loaded: " + std::to_string(loaded) + " of " + std::to_string(entries_.size()),
              *this);
}

Task<void> AudioService::dispose() {
  disposed_ = true;
  for (auto& entry : entries_) {
    if (!entry.player) continue;
    entry.ready = false;
    try {
      co_await entry.player->dispose();
    } catch (...) {
      logFailure("dispose", entry.fileName);
    }
  }
}

void AudioService::setEffectsVolume(double volume) {
  effectsVolume_ = volume;
  for (auto& entry : entries_) {
    if (entry.music || !entry.player) continue;
    try {
      entry.player->setVolume(volume);
    } catch (...) {
      logFailure("set the volume of", entry.fileName);
      return;
    }
  }
}

void AudioService::setMusicVolume(double volume) {
  musicVolume_ = volume * 0.25;
  Entry& music = entries_.back();
  if (!music.player) return;
  try {
    music.player->setVolume(*musicVolume_);
  } catch (...) {
    logFailure("set the volume of", music.fileName);
  }
}

}  // namespace morvane
