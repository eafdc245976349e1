#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "async/event_stream.h"
#include "view_models/keyed_list_model.h"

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
  // The screens the main menu leads to, in the order of its buttons: key (the
  // screen's name, as setScreen takes it) and label (the button's text, and
  // the screen's title).
  Q_PROPERTY(KeyedListModel* screens READ screens CONSTANT)

 public:
  explicit MenuRouteState(QObject* parent = nullptr);
  ~MenuRouteState() override;

  QString screen() const;
  QStringList pages() const;
  KeyedListModel* screens() const { return screens_; }

  // The label of the screen called `key`; empty for one the menu does not list.
  Q_INVOKABLE QString titleOf(const QString& key) const;

  Q_INVOKABLE void setScreen(const QString& screen);
  // The platform's back request: back to the main menu unless already there.
  Q_INVOKABLE void back();

 signals:
  void changed();

 private:
  std::unique_ptr<MenuProvider> menu_;
  KeyedListModel* screens_;
  Subscription menuSubscription_;
  Subscription startupSubscription_;
  Subscription saveSubscription_;
};

}  // namespace morvane::app
