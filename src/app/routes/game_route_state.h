#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "async/event_stream.h"

namespace morvane {
class GameMetaProvider;
class GameProvider;
}  // namespace morvane

namespace morvane::app {

// One entry into the game: the round's meta state and controller, made fresh
// for each entry, and the route's page stack as keys: "Game", then "Loading"
// while initialising, "Paused" while paused, "GameOver" once won or lost.
class GameRouteState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString metaState READ metaState NOTIFY changed)
  Q_PROPERTY(QStringList pages READ pages NOTIFY changed)
  Q_PROPERTY(bool finished READ finished NOTIFY changed)
  Q_PROPERTY(int turnNumber READ turnNumber NOTIFY changed)
  Q_PROPERTY(int turnCount READ turnCount NOTIFY changed)
  Q_PROPERTY(int pawns READ pawns NOTIFY changed)
  Q_PROPERTY(int boardSize READ boardSize NOTIFY changed)
  Q_PROPERTY(int pieceCount READ pieceCount NOTIFY changed)
  Q_PROPERTY(bool canBeginTurn READ canBeginTurn NOTIFY changed)
  Q_PROPERTY(bool canPause READ canPause NOTIFY changed)

 public:
  static constexpr int kInitializeDelayMs = 1000;

  explicit GameRouteState(QObject* parent = nullptr);
  ~GameRouteState() override;

  QString metaState() const;
  QStringList pages() const;
  bool finished() const;
  int turnNumber() const;
  int turnCount() const;
  int pawns() const;
  int boardSize() const;
  int pieceCount() const;
  bool canBeginTurn() const;
  bool canPause() const;

  // After the route's first frame: waits one second, then initialises the round.
  Q_INVOKABLE void start();
  Q_INVOKABLE void beginTurn();
  Q_INVOKABLE void pause();
  // The pause page's "Cancel".
  Q_INVOKABLE void unpause();
  // The pause page's "Yes": unpause, then lose.
  Q_INVOKABLE void abandon();
  // The platform's back request: unpause when paused, leave when the round
  // is over (leaveRequested), pause otherwise.
  Q_INVOKABLE void back();

  GameProvider& game() { return *game_; }
  GameMetaProvider& meta() { return *meta_; }

 signals:
  void changed();
  void leaveRequested();

 private:
  // Shared with the coroutines that still run for this round, so that leaving
  // the route while a dispatch is in flight never leaves one without its round.
  std::shared_ptr<GameMetaProvider> meta_;
  std::shared_ptr<GameProvider> game_;
  Subscription metaSubscription_;
  Subscription gameSubscription_;
  bool started_ = false;
};

}  // namespace morvane::app
