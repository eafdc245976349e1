#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>
#include <string>

#include "ports/audio_player.h"

class QSoundEffect;

namespace morvane::app {

// Qt Multimedia must run on GStreamer here: the ffmpeg backend of Qt 6.4
// crashes without an audio device and ignores infinite looping. Call before the
// QGuiApplication exists; an explicit choice in the environment is kept.
void preferGStreamerAudio();

// One asset, a WAV file played from memory by a QSoundEffect; the music too,
// looping. Nothing goes through QMediaPlayer: Qt 6.4's GStreamer media player
// can deadlock the calling thread while it takes a new source (its seek to the
// start meets the decoder adding its output on a streaming thread), which hung
// the window's thread about once in two hundred players made on a busy machine.
// Requests complete as soon as they are handed over: what the player does with
// them arrives later through its status, which the state reads report. A file
// that is not there, is no WAV file or cannot be played costs one log line,
// fails `setSource` (so the service does not count it as loaded) and leaves
// the player silent; the first error the player reports costs one log line too.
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
  // The effect that plays the file, for reading its settings; none before a
  // good source and after disposal.
  const QSoundEffect* effect() const { return effect_.get(); }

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
