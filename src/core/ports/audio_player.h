#pragma once

#include <memory>
#include <string>

#include "async/task.h"

namespace morvane {

// One player of the platform's audio facility, bound to one asset. Waiting
// operations return Tasks; a failure is an exception from the Task (or from the
// call, for the synchronous ones). Play's completion means nothing more than
// that the request was taken.
class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;

  // `uri` is "asset:///assets/audio/<file>"; with `preload` the player starts
  // loading it at once.
  virtual void setSource(const std::string& uri, bool preload) = 0;
  virtual void setLooping(bool looping) = 0;
  virtual void setVolume(double volume) = 0;  // 0 to 1

  virtual Task<void> load() = 0;
  virtual Task<void> play() = 0;
  virtual Task<void> stop() = 0;
  virtual Task<void> seekToStart() = 0;
  virtual Task<void> dispose() = 0;

  virtual bool isLoading() const = 0;
  virtual bool isReadyAndPlaying() const = 0;
};

// Makes the players; the audio service asks for exactly one per asset.
class AudioPlayerFactory {
 public:
  virtual ~AudioPlayerFactory() = default;
  virtual std::unique_ptr<AudioPlayer> createPlayer() = 0;
};

}  // namespace morvane
