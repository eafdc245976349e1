#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace morvane::app {

// The game's sounds for the views; each starts its sound and returns at once.
class AudioModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by App")

 public:
  using QObject::QObject;

  Q_INVOKABLE void playCoins();
  Q_INVOKABLE void playSwoosh();
  Q_INVOKABLE void playTap();
  Q_INVOKABLE void playClick();
  Q_INVOKABLE void playClickAlt();
  Q_INVOKABLE void playTrumpet();
  Q_INVOKABLE void playPop();
  Q_INVOKABLE void playMetal();
  Q_INVOKABLE void playHit();
};

// Platform tests for choosing between the desktop and the touch layouts.
class EnvironmentModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by App")
  Q_PROPERTY(bool isDesktop READ isDesktop NOTIFY changed)
  Q_PROPERTY(bool isMobile READ isMobile NOTIFY changed)
  Q_PROPERTY(bool isLandscape READ isLandscape NOTIFY changed)

 public:
  using QObject::QObject;

  bool isDesktop() const;
  bool isMobile() const;
  bool isLandscape() const;

  // After the platform was swapped (tests play a phone this way).
  Q_INVOKABLE void refresh() { emit changed(); }

 signals:
  void changed();
};

}  // namespace morvane::app
