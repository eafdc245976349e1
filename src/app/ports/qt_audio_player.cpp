#include "ports/qt_audio_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app_fonts.h"
#include "utils/logger.h"

namespace morvane::app {

namespace {

constexpr std::string_view kAssetScheme = "asset:///";

void log(const QString& message, std::string_view source) {
  Logger::log(message.toStdString(), source);
}

QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// Without a device every GStreamer pipeline warns twice that its sink found no
// sound server; the factory's one line already says all of it.
void quietPlayerWarnings(QLoggingCategory* category) {
  if (g_previousFilter) g_previousFilter(category);
  if (qstrcmp(category->categoryName(), "qt.multimedia.player") == 0) {
    category->setEnabled(QtWarningMsg, false);
  }
}

}  // namespace

void preferGStreamerAudio() {
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) {
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
  }
}

QtAudioPlayer::QtAudioPlayer(QString assetRoot, std::shared_ptr<int> openPlayers)
    : assetRoot_(std::move(assetRoot)),
      openPlayers_(std::move(openPlayers)),
      output_(std::make_unique<QAudioOutput>()),
      player_(std::make_unique<QMediaPlayer>()) {
  ++*openPlayers_;
  player_->setAudioOutput(output_.get());
  QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, player_.get(),
                   [this](QMediaPlayer::Error, const QString& message) { report(message); });
}

QtAudioPlayer::~QtAudioPlayer() { release(); }

void QtAudioPlayer::setSource(const std::string& uri, bool preload) {
  if (!uri.starts_with(kAssetScheme)) throw std::invalid_argument("Not an asset URI: " + uri);
  filePath_ = QDir(assetRoot_).filePath(QString::fromStdString(uri.substr(kAssetScheme.size())));
  if (!player_) return;
  // GStreamer would only say "resource not found" later, without the path.
  if (!QFileInfo(filePath_).isFile()) {
    report(QStringLiteral("no such file"));
    release();
    return;
  }
  source_ = QUrl::fromLocalFile(filePath_);
  sourceGiven_ = false;
  if (preload) {
    player_->setSource(source_);
    sourceGiven_ = true;
  }
}

void QtAudioPlayer::setLooping(bool looping) {
  if (player_) player_->setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

void QtAudioPlayer::setVolume(double volume) {
  if (output_) output_->setVolume(float(std::clamp(volume, 0.0, 1.0)));
}

Task<void> QtAudioPlayer::load() {
  // QMediaPlayer loads whatever source it is given; a preloaded one is already
  // on its way.
  if (player_ && !sourceGiven_ && !source_.isEmpty()) {
    player_->setSource(source_);
    sourceGiven_ = true;
  }
  return Task<void>();
}

Task<void> QtAudioPlayer::play() {
  if (player_ && sourceGiven_) player_->play();
  return Task<void>();
}

Task<void> QtAudioPlayer::stop() {
  if (player_) player_->stop();
  return Task<void>();
}

Task<void> QtAudioPlayer::seekToStart() {
  if (player_ && sourceGiven_) player_->setPosition(0);
  return Task<void>();
}

Task<void> QtAudioPlayer::dispose() {
  release();
  return Task<void>();
}

bool QtAudioPlayer::isLoading() const {
  return player_ && player_->mediaStatus() == QMediaPlayer::LoadingMedia;
}

bool QtAudioPlayer::isReadyAndPlaying() const {
  if (!player_ || player_->playbackState() != QMediaPlayer::PlayingState) return false;
  switch (player_->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
      return true;
    default:
      return false;
  }
}

void QtAudioPlayer::release() {
  if (!player_) return;
  player_.reset();
  output_.reset();
  --*openPlayers_;
}

void QtAudioPlayer::report(const QString& problem) {
  // A broken asset fails again on every replay; once is enough to find it.
  if (reported_) return;
  reported_ = true;
  log(QStringLiteral("%1: %2, it stays silent").arg(filePath_, problem), "QtAudioPlayer");
}

QtAudioPlayerFactory::QtAudioPlayerFactory(QString assetRoot)
    : assetRoot_(assetRoot.isEmpty() ? gameDataDir() : std::move(assetRoot)) {}

std::unique_ptr<AudioPlayer> QtAudioPlayerFactory::createPlayer() {
  if (!deviceChecked_) {
    deviceChecked_ = true;
    // GStreamer then plays into nothing without failing, so this is the only
    // trace of it.
    if (QMediaDevices::audioOutputs().isEmpty()) {
      log(QStringLiteral("No audio output device: the game plays without sound"),
          "QtAudioPlayerFactory");
      static const bool quieted = [] {
        g_previousFilter = QLoggingCategory::installFilter(quietPlayerWarnings);
        return true;
      }();
      Q_UNUSED(quieted);
    }
  }
  return std::make_unique<QtAudioPlayer>(assetRoot_, openPlayers_);
}

}  // namespace morvane::app
