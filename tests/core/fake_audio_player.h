#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "async/task.h"
#include "ports/audio_player.h"
#include "ports/scheduler.h"

namespace morvane::testing {

// Records every request. Each waiting request takes `delayMs` on the current
// (virtual) scheduler, then fails when its name is in `failing`, else changes
// the state the way a real player would.
class FakeAudioPlayer final : public AudioPlayer {
 public:
  // `failingAll` names requests of any player that fail, as "<file>:<request>".
  FakeAudioPlayer(std::vector<std::string>& journal, const std::set<std::string>& failingAll,
                  std::int64_t delay)
      : delayMs(delay), journal_(journal), failingAll_(failingAll) {}

  std::string source;
  bool preload = false;
  bool looping = false;
  double volume = 1.0;
  bool loading = false;
  bool playing = false;
  bool disposed = false;
  std::int64_t delayMs = 0;
  std::set<std::string> failing;
  std::vector<std::string> calls;

  std::string fileName() const { return source.substr(source.rfind('/') + 1); }

  // Fails, as for a missing file, when "<file>:source" is in `failingAll`.
  void setSource(const std::string& uri, bool preloadIt) override {
    source = uri;
    preload = preloadIt;
    if (failingAll_.count(fileName() + ":source")) throw std::runtime_error("no such file");
  }
  void setLooping(bool loop) override { looping = loop; }
  void setVolume(double v) override {
    if (failing.count("volume")) throw std::runtime_error("volume failed");
    volume = v;
  }
  Task<void> load() override { return request("load"); }
  Task<void> play() override { return request("play"); }
  Task<void> stop() override { return request("stop"); }
  Task<void> seekToStart() override { return request("seek"); }
  Task<void> dispose() override { return request("dispose"); }
  bool isLoading() const override { return loading; }
  bool isReadyAndPlaying() const override { return playing; }

 private:
  Task<void> request(std::string name) {
    calls.push_back(name);
    journal_.push_back(fileName() + ":" + name);
    if (delayMs > 0) co_await sleep(delayMs);
    if (failing.count(name) || failingAll_.count(fileName() + ":" + name)) {
      throw std::runtime_error(name + " failed");
    }
    if (name == "load") loading = false;
    if (name == "play") playing = true;
    if (name == "stop") playing = false;
    if (name == "dispose") disposed = true;
  }
  std::vector<std::string>& journal_;
  const std::set<std::string>& failingAll_;
};

// Keeps a view of every player it made (the service owns them) and one journal
// of the requests of all of them, in the order they were made. New players take
// `delayMs` per request and fail the requests named in `failing` ("<file>:load",
// "<file>:source" for the source given to it);
// the player made as number `failingCreation` (from 0) is refused.
class FakeAudioPlayerFactory final : public AudioPlayerFactory {
 public:
  std::unique_ptr<AudioPlayer> createPlayer() override {
    if (created++ == failingCreation) throw std::runtime_error("no player today");
    auto player = std::make_unique<FakeAudioPlayer>(journal, failing, delayMs);
    players.push_back(player.get());
    return player;
  }

  FakeAudioPlayer& player(std::string_view fileName) {
    for (auto* p : players) {
      if (p->fileName() == fileName) return *p;
    }
    throw std::invalid_argument("no player for " + std::string(fileName));
  }

  std::vector<FakeAudioPlayer*> players;
  std::vector<std::string> journal;
  std::int64_t delayMs = 0;
  std::set<std::string> failing;
  std::size_t created = 0;
  std::size_t failingCreation = SIZE_MAX;
};

}  // namespace morvane::testing
