#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "enums/menu_option.h"

namespace morvane::app {

// The keys of the routes' pages, named once: the routes' states build their
// page stacks from them, and the routes' QML (as `Pages`) finds each page's
// screen by them. The menu's screens are keyed by their menu option's name.
class PageKeys : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Pages)
  QML_SINGLETON
  // The menu route.
  Q_PROPERTY(QString menu READ menu CONSTANT)
  Q_PROPERTY(QString intro READ intro CONSTANT)
  Q_PROPERTY(QString saving READ saving CONSTANT)
  Q_PROPERTY(QString loading READ loading CONSTANT)
  Q_PROPERTY(QString confirmNewRound READ confirmNewRound CONSTANT)
  Q_PROPERTY(QString continueRound READ continueRound CONSTANT)
  Q_PROPERTY(QString dailyRound READ dailyRound CONSTANT)
  Q_PROPERTY(QString game READ game CONSTANT)
  Q_PROPERTY(QString options READ options CONSTANT)
  Q_PROPERTY(QString catalog READ catalog CONSTANT)
  Q_PROPERTY(QString achievements READ achievements CONSTANT)
  Q_PROPERTY(QString statistics READ statistics CONSTANT)
  Q_PROPERTY(QString help READ help CONSTANT)
  Q_PROPERTY(QString credits READ credits CONSTANT)
  // The game route.
  Q_PROPERTY(QString round READ round CONSTANT)
  Q_PROPERTY(QString roundLoading READ roundLoading CONSTANT)
  Q_PROPERTY(QString paused READ paused CONSTANT)
  Q_PROPERTY(QString gameOver READ gameOver CONSTANT)

 public:
  using QObject::QObject;

  static QString screen(MenuOption option) { return QString::fromUtf8(valueName(option).data()); }

  static QString menu() { return screen(MenuOption::menu); }
  static QString intro() { return QStringLiteral("intro"); }
  static QString saving() { return QStringLiteral("saving"); }
  static QString loading() { return QStringLiteral("loading"); }
  // Over the menu when a new round would abandon the kept one.
  static QString confirmNewRound() { return QStringLiteral("confirmNewRound"); }
  // The main menu's entries that open a round of another kind.
  static QString continueRound() { return QStringLiteral("continue"); }
  static QString dailyRound() { return QStringLiteral("daily"); }
  static QString game() { return screen(MenuOption::game); }
  static QString options() { return screen(MenuOption::options); }
  static QString catalog() { return screen(MenuOption::catalog); }
  static QString achievements() { return screen(MenuOption::achievements); }
  static QString statistics() { return screen(MenuOption::statistics); }
  static QString help() { return screen(MenuOption::help); }
  static QString credits() { return screen(MenuOption::credits); }

  static QString round() { return QStringLiteral("Game"); }
  static QString roundLoading() { return QStringLiteral("Loading"); }
  static QString paused() { return QStringLiteral("Paused"); }
  static QString gameOver() { return QStringLiteral("GameOver"); }
};

}  // namespace morvane::app
