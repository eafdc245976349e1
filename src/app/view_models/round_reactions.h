#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <memory>

#include "async/listener_list.h"

namespace morvane {
class Event;
}

namespace morvane::app {

class CombatLogModel;
struct RoundContext;

// The views' momentary reactions to the round's handled events: the combat
// log's lines, tile flashes and effect pops on the pieces, and the pawn
// notes. One per round; the pawn counter's notes listen to `pawnsChange`.
class RoundReactions : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("One per round, held by GameRouteState")

 public:
  RoundReactions(const RoundContext& round, CombatLogModel& log, QObject* parent);
  ~RoundReactions() override;

 signals:
  // A gain (positive) or spend (negative) of pawns was handled.
  void pawnsChange(int amount);

 private:
  void react(const std::shared_ptr<Event>& event);

  const RoundContext& round_;
  CombatLogModel& log_;
  Subscription subscription_;
};

}  // namespace morvane::app
