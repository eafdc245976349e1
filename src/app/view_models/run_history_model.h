#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "async/event_stream.h"
#include "view_models/keyed_list_model.h"

namespace morvane {
class PlayerSaveProvider;
class RunHistory;
}  // namespace morvane

namespace morvane::app {

// The profile's latest finished rounds, newest first, as the statistics
// screen lists them. Roles: key, date ("2025-03-14 18:05"), seed (text),
// won, outcome ("Won" or "Lost"), turnsSurvived, piecesKilled, piece (the
// favourite piece's PieceKind, null when there is none or the catalogue does
// not know it), pieceName ("None" when the round used no piece).
class RunHistoryModel : public KeyedListModel {
  Q_OBJECT
  QML_NAMED_ELEMENT(RunHistoryList)
  // What the list holds, for its title's tooltip.
  Q_PROPERTY(QString caption READ caption CONSTANT)

 public:
  // Follows the application's profile.
  explicit RunHistoryModel(QObject* parent = nullptr);
  RunHistoryModel(PlayerSaveProvider& store, QObject* parent);

  QString caption() const;

 private:
  void sync();

  PlayerSaveProvider& store_;
  Subscription subscription_;
};

}  // namespace morvane::app
