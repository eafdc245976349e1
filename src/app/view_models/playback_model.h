#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <memory>

#include "enums/playback_speed.h"

namespace morvane {
class PlaybackScheduler;
}

namespace morvane::app {

// The playback speed of one round, for the turn bar's control and the board's
// animations. It sets the speed of the round's clock, so a change holds from
// the round's next wait on; the default of the options is not touched.
class PlaybackModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by GameRouteState")
  Q_PROPERTY(Speed speed READ speed WRITE setSpeed NOTIFY changed)
  // "1×", "2×", "4×" or "skip".
  Q_PROPERTY(QString label READ label NOTIFY changed)
  // The share of their length the board's animations of the round play: 1,
  // 1/2, 1/4, and 0 at "skip", where the board shows where things end.
  Q_PROPERTY(double animationScale READ animationScale NOTIFY changed)
  Q_PROPERTY(bool animated READ animated NOTIFY changed)

 public:
  // The values of PlaybackSpeed, in its order.
  enum class Speed { X1, X2, X4, Skip };
  Q_ENUM(Speed)

  PlaybackModel(std::shared_ptr<PlaybackScheduler> clock, QObject* parent);

  Speed speed() const;
  void setSpeed(Speed speed);
  PlaybackSpeed playbackSpeed() const;
  void setPlaybackSpeed(PlaybackSpeed speed);
  QString label() const { return labelOf(playbackSpeed()); }
  double animationScale() const;
  bool animated() const { return animationScale() > 0; }

  // The control's press: 1× → 2× → 4× → skip → 1×.
  Q_INVOKABLE void cycle();

  static QString labelOf(PlaybackSpeed speed);

 signals:
  void changed();

 private:
  std::shared_ptr<PlaybackScheduler> clock_;
};

}  // namespace morvane::app
