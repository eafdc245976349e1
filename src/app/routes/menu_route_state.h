#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "async/event_stream.h"
#include "enums/menu_option.h"
#include "view_models/keyed_list_model.h"

namespace morvane {
class MenuProvider;
}

namespace morvane::app {

// One screen the main menu opens.
struct MenuScreenRow {
  QString key;
  QString label;
  bool takesSeed = false;
  // A line beside the button ("Turn 12" for the kept round).
  QString detail;
  static constexpr std::tuple kRoles{
      Role{"key", &MenuScreenRow::key}, Role{"label", &MenuScreenRow::label},
      Role{"takesSeed", &MenuScreenRow::takesSeed}, Role{"detail", &MenuScreenRow::detail}};
};

// The menu route's store and its page stack, bottom to top, as page keys:
// "menu", then the chosen screen ("game", "options", ...), then "intro" while
// there is no profile, "saving" while the profile is being made, and
// "loading" until start-up has completed. The stack is rebuilt from the
// stores; nothing pops it. It also keeps the seed typed for the next round.
class MenuRouteState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString screen READ screen NOTIFY changed)
  Q_PROPERTY(QStringList pages READ pages NOTIFY changed)
  // The screens the main menu leads to, in the order of its buttons: key (the
  // screen's name, as setScreen takes it), label (the button's text, and the
  // screen's title) and takesSeed (the button that opens a round, beside
  // which the seed is typed).
  Q_PROPERTY(KeyedListModel* screens READ screens CONSTANT)
  // The text of the seed field; empty for an unpredictable seed.
  Q_PROPERTY(QString seedText READ seedText WRITE setSeedText NOTIFY seedChanged)
  // Why seedText is not a seed, or empty while it is one (or is empty).
  Q_PROPERTY(QString seedError READ seedError NOTIFY seedChanged)
  // The seed the round on show was opened with; -1 for an unpredictable one.
  Q_PROPERTY(qint64 roundSeed READ roundSeed NOTIFY changed)
  // What the round on show plays (GameRouteState::Mode).
  Q_PROPERTY(int roundMode READ roundMode NOTIFY changed)
  // The round a confirmation would start ("game" or "daily"); empty when none is asked.
  Q_PROPERTY(QString confirming READ confirming NOTIFY changed)
  // The question's text.
  Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)

 public:
  explicit MenuRouteState(QObject* parent = nullptr);
  ~MenuRouteState() override;

  QString screen() const;
  QStringList pages() const;
  KeyedListModel* screens() const { return screens_; }
  QString seedText() const { return seedText_; }
  void setSeedText(const QString& text);
  QString seedError() const;
  qint64 roundSeed() const { return roundSeed_; }
  int roundMode() const { return roundMode_; }
  QString confirming() const { return confirming_; }
  QString confirmText() const;
  // The confirmation's answers: abandon the kept round and open the new one,
  // or stay on the menu.
  Q_INVOKABLE void confirmNewRound();
  Q_INVOKABLE void cancelNewRound();

  // The label of the screen called `key`; empty for one the menu does not list.
  Q_INVOKABLE QString titleOf(const QString& key) const;

  // Opening a round ("game") reads the seed field first: with text that is
  // not a seed, nothing opens and seedRefused is emitted.
  Q_INVOKABLE void setScreen(const QString& screen);
  // The platform's back request: back to the main menu unless already there.
  Q_INVOKABLE void back();
  // The round's page has left: back to the menu, or to the screen a replay
  // was watched from.
  Q_INVOKABLE void leaveRound();

 signals:
  void changed();
  void seedChanged();
  void seedRefused();

 private:
  std::unique_ptr<MenuProvider> menu_;
  MenuOption afterRound_ = MenuOption::menu;
  KeyedListModel* screens_;
  Subscription menuSubscription_;
  Subscription startupSubscription_;
  Subscription saveSubscription_;
  QString seedText_;
  qint64 roundSeed_ = -1;
  int roundMode_ = 0;
  QString confirming_;
  void rebuildRows();
  void openRound(const QString& key);
};

}  // namespace morvane::app
