#include "ports/qt_audio_player.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtEndian>
#include <algorithm>
#include <optional>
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

QtMessageHandler g_previousHandler = nullptr;

// Without a device every sound effect says so, uncategorised; the factory's
// one line already says all of it.
void quietEffectWarnings(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (type == QtWarningMsg && message == QLatin1String("No audio device detected")) return;
  if (g_previousHandler) g_previousHandler(type, context, message);
}

// Qt 6.4's sample cache keeps waiting for the rest of a WAV file whose data
// chunk runs past its end, and every effect destroyed after that waits on it
// for ever; such a file, or one that is no WAV at all, is refused here.
std::optional<QString> wavProblem(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot be read");
  const qint64 size = file.size();
  const QByteArray head = file.read(12);
  if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
    return QStringLiteral("is not a WAV file");
  }
  bool format = false;
  for (qint64 at = 12; at + 8 <= size;) {
    file.seek(at);
    const QByteArray chunk = file.read(8);
    if (chunk.size() < 8) break;
    const qint64 length = qFromLittleEndian<quint32>(chunk.constData() + 4);
    if (chunk.startsWith("fmt ")) {
      format = true;
    } else if (chunk.startsWith("data")) {
      if (!format) return QStringLiteral("has its sound before its format");
      if (at + 8 + length > size) return QStringLiteral("ends before its sound does");
      return std::nullopt;
    }
    at += 8 + length + (length & 1);  // chunks are padded to an even length
  }
  return QStringLiteral("has no sound in it");
}

}  // namespace

void preferGStreamerAudio() {
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) {
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
  }
}

QtAudioPlayer::QtAudioPlayer(QString assetRoot, std::shared_ptr<int> openPlayers)
    : assetRoot_(std::move(assetRoot)), openPlayers_(std::move(openPlayers)) {
  ++*openPlayers_;
}

QtAudioPlayer::~QtAudioPlayer() { release(); }

void QtAudioPlayer::setSource(const std::string& uri, bool preload) {
  if (!uri.starts_with(kAssetScheme)) throw std::invalid_argument("Not an asset URI: " + uri);
  if (released_) return;
  filePath_ = QDir(assetRoot_).filePath(QString::fromStdString(uri.substr(kAssetScheme.size())));
  // GStreamer would only say "resource not found" later, without the path.
  if (!QFileInfo(filePath_).isFile()) {
    report(QStringLiteral("no such file"));
    release();
    throw std::runtime_error("no such file");
  }
  if (auto problem = wavProblem(filePath_)) {
    report(*problem);
    release();
    throw std::runtime_error(problem->toStdString());
  }
  source_ = QUrl::fromLocalFile(filePath_);
  sourceGiven_ = false;
  if (!effect_) {
    effect_ = std::make_unique<QSoundEffect>();
    QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(), [this] {
      if (effect_->status() == QSoundEffect::Error) report(QStringLiteral("cannot be played"));
    });
  }
  // Settings given before the source reach the effect made for it.
  setLooping(looping_);
  if (volume_) setVolume(*volume_);
  if (preload) giveSource();
}

void QtAudioPlayer::giveSource() {
  if (sourceGiven_ || source_.isEmpty()) return;
  if (effect_) effect_->setSource(source_);
  sourceGiven_ = true;
}

void QtAudioPlayer::setLooping(bool looping) {
  looping_ = looping;
  if (effect_) effect_->setLoopCount(looping ? QSoundEffect::Infinite : 1);
}

void QtAudioPlayer::setVolume(double volume) {
  const float clamped = float(std::clamp(volume, 0.0, 1.0));
  volume_ = clamped;
  if (effect_) effect_->setVolume(clamped);
}

Task<void> QtAudioPlayer::load() {
  // The effect loads whatever source it is given; a preloaded one is already
  // on its way.
  giveSource();
  return Task<void>();
}

Task<void> QtAudioPlayer::play() {
  if (!sourceGiven_) return Task<void>();
  if (effect_) effect_->play();
  return Task<void>();
}

Task<void> QtAudioPlayer::stop() {
  if (effect_) effect_->stop();
  return Task<void>();
}

Task<void> QtAudioPlayer::seekToStart() {
  if (!sourceGiven_) return Task<void>();
  // An effect has no position to set: one that is playing starts over.
  if (effect_ && effect_->isPlaying()) {
    effect_->stop();
    effect_->play();
  }
  return Task<void>();
}

Task<void> QtAudioPlayer::dispose() {
  release();
  return Task<void>();
}

bool QtAudioPlayer::isLoading() const {
  return effect_ && effect_->status() == QSoundEffect::Loading;
}

bool QtAudioPlayer::isReadyAndPlaying() const {
  return effect_ && effect_->status() == QSoundEffect::Ready && effect_->isPlaying();
}

void QtAudioPlayer::release() {
  if (released_) return;
  released_ = true;
  effect_.reset();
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
        g_previousHandler = qInstallMessageHandler(quietEffectWarnings);
        return true;
      }();
      Q_UNUSED(quieted);
    }
  }
  return std::make_unique<QtAudioPlayer>(assetRoot_, openPlayers_);
}

}  // namespace morvane::app
