#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "async/event_stream.h"

namespace morvane {
class MenuProvider;
}

namespace morvane::app {

// The menu route's store and its page stack, bottom to top, as page keys:
// "menu", then the chosen screen ("game", "options", ...), then "intro" while
// there is no profile, "saving" while the profile is being made, and
// "loading" until start-up has completed. The stack is rebuilt from the
// stores; nothing pops it.
class MenuRouteState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString screen READ screen NOTIFY changed)
  Q_PROPERTY(QStringList pages READ pages NOTIFY changed)

 public:
  explicit MenuRouteState(QObject* parent = nullptr);
  ~MenuRouteState() override;

  QString screen() const;
  QStringList pages() const;

  Q_INVOKABLE void setScreen(const QString& screen);
  // The platform's back request: back to the main menu unless already there.
  Q_INVOKABLE void back();

 signals:
  void changed();

 private:
  std::unique_ptr<MenuProvider> menu_;
  Subscription menuSubscription_;
  Subscription startupSubscription_;
  Subscription saveSubscription_;
};

}  // namespace morvane::app
