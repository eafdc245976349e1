#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>
#include <string>

#include "ports/audio_player.h"

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

namespace morvane::app {

// Qt Multimedia must run on GStreamer here: the ffmpeg backend of Qt 6.4
// crashes without an audio device and ignores infinite looping. Call before the
// QGuiApplication exists; an explicit choice in the environment is kept.
void preferGStreamerAudio();

// One asset: a WAV effect on a QSoundEffect, anything else (the music) on a
// QMediaPlayer with its own QAudioOutput. Effects stay off the media player
// because Qt 6.4's GStreamer player can deadlock the calling thread while it
// takes a new source (its seek to the start meets the decoder adding its
// output on a streaming thread); making the service's 22 players that way hung
// the window's thread about once in two hundred tries on a busy machine.
// Requests complete as soon as they are handed over: what the player does with
// them arrives later through its status, which the state reads report. A file
// that is not there or cannot be played costs one log line, fails `setSource`
// (so the service does not count it as loaded) and leaves the player silent;
// the first error the player reports costs one log line too.
class QtAudioPlayer final : public AudioPlayer {
 public:
  // `assetRoot` is the folder that "asset:///" names; `openPlayers` counts the
  // players alive across one factory.
  QtAudioPlayer(QString assetRoot, std::shared_ptr<int> openPlayers);
  ~QtAudioPlayer() override;
  QtAudioPlayer(const QtAudioPlayer&) = delete;
  QtAudioPlayer& operator=(const QtAudioPlayer&) = delete;

  void setSource(const std::string& uri, bool preload) override;
  void setLooping(bool looping) override;
  void setVolume(double volume) override;

  Task<void> load() override;
  Task<void> play() override;
  Task<void> stop() override;
  Task<void> seekToStart() override;
  Task<void> dispose() override;

  bool isLoading() const override;
  bool isReadyAndPlaying() const override;

  // The local file the source points at; empty before setSource.
  QString filePath() const { return filePath_; }

 private:
  void giveSource();
  void release();
  void report(const QString& problem);

  QString assetRoot_;
  std::shared_ptr<int> openPlayers_;
  QString filePath_;
  QUrl source_;
  bool sourceGiven_ = false;  // handed to the player, which then loads it
  bool reported_ = false;
  bool released_ = false;
  bool looping_ = false;
  std::optional<float> volume_;
  std::unique_ptr<QSoundEffect> effect_;
  // The output outlives the player that plays into it.
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
};

// Makes QtAudioPlayers that read "asset:///<path>" from `assetRoot`/<path>: by
// default the folder of the executable, where the build and the installation
// put assets/audio/.
class QtAudioPlayerFactory final : public AudioPlayerFactory {
 public:
  explicit QtAudioPlayerFactory(QString assetRoot = QString());

  std::unique_ptr<AudioPlayer> createPlayer() override;

  // Players made by this factory and not yet disposed.
  int openPlayers() const { return *openPlayers_; }
  QString assetRoot() const { return assetRoot_; }

 private:
  QString assetRoot_;
  std::shared_ptr<int> openPlayers_ = std::make_shared<int>(0);
  bool deviceChecked_ = false;
};

}  // namespace morvane::app
