/*
 * Exposes the speed of a round's clock to QML. The model keeps no speed of its own: the getters
 * ask the clock, and both the property setter and cycle() end in setPlaybackSpeed, which writes to
 * the clock and then signals.
 */
#include "view_models/playback_model.h"

#include <utility>

#include "ports/playback_scheduler.h"

namespace morvane::app {

// The casts between Speed and PlaybackSpeed go by number, so reordering one enum alone has to stop
// the build.
static_assert(static_cast<int>(PlaybackModel::Speed::X1) == static_cast<int>(PlaybackSpeed::x1) &&
              static_cast<int>(PlaybackModel::Speed::X2) == static_cast<int>(PlaybackSpeed::x2) &&
              static_cast<int>(PlaybackModel::Speed::X4) == static_cast<int>(PlaybackSpeed::x4) &&
              static_cast<int>(PlaybackModel::Speed::Skip) ==
                  static_cast<int>(PlaybackSpeed::skip));

PlaybackModel::PlaybackModel(std::shared_ptr<PlaybackScheduler> clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)) {}

PlaybackModel::Speed PlaybackModel::speed() const { return static_cast<Speed>(playbackSpeed()); }

void PlaybackModel::setSpeed(Speed speed) {
  // QML may hand over any integer.
  const int value = static_cast<int>(speed);
  if (value < 0 || value >= static_cast<int>(kPlaybackSpeeds.size())) return;
  setPlaybackSpeed(static_cast<PlaybackSpeed>(value));
}

PlaybackSpeed PlaybackModel::playbackSpeed() const { return clock_->speed(); }

void PlaybackModel::setPlaybackSpeed(PlaybackSpeed speed) {
  // Setting the current speed again stays silent.
  if (speed == clock_->speed()) return;
  clock_->setSpeed(speed);
  emit changed();
}

// A factor of 4 gives 0.25. Skip has no factor, so it gives 0, which also makes animated() false.
double PlaybackModel::animationScale() const {
  const auto factor = playbackFactor(playbackSpeed());
  return factor ? 1.0 / *factor : 0.0;
}

void PlaybackModel::cycle() { setPlaybackSpeed(nextPlaybackSpeed(playbackSpeed())); }

QString PlaybackModel::labelOf(PlaybackSpeed speed) {
  switch (speed) {
    case PlaybackSpeed::x1:
      return QStringLiteral("1×");
    case PlaybackSpeed::x2:
      return QStringLiteral("2×");
    case PlaybackSpeed::x4:
      return QStringLiteral("4×");
    case PlaybackSpeed::skip:
      return QStringLiteral("skip");
  }
  return {};
}

}  // namespace morvane::app
