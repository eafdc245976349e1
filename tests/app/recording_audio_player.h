#pragma once

#include <QStringList>
#include <memory>
#include <string>

#include "async/task.h"
#include "ports/audio_player.h"

namespace morvane::testing {

// Players that do nothing but note the file name of every sound started, in
// one list for all of them, so a test can ask which sounds a gesture made.
// They never report playing, so every request goes the whole way to `play`.
class RecordingAudioPlayerFactory final : public AudioPlayerFactory {
 public:
  std::unique_ptr<AudioPlayer> createPlayer() override { return std::make_unique<Player>(played); }

  QStringList played;

 private:
  class Player final : public AudioPlayer {
   public:
    explicit Player(QStringList& played) : played_(played) {}
    void setSource(const std::string& uri, bool) override {
      fileName_ = QString::fromStdString(uri.substr(uri.rfind('/') + 1));
    }
    void setLooping(bool) override {}
    void setVolume(double) override {}
    Task<void> load() override { return Task<void>(); }
    Task<void> play() override {
      played_.append(fileName_);
      return Task<void>();
    }
    Task<void> stop() override { return Task<void>(); }
    Task<void> seekToStart() override { return Task<void>(); }
    Task<void> dispose() override { return Task<void>(); }
    bool isLoading() const override { return false; }
    bool isReadyAndPlaying() const override { return false; }

   private:
    QStringList& played_;
    QString fileName_;
  };
};

}  // namespace morvane::testing
