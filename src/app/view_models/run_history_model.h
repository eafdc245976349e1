#pragma once

#include <functional>
#include <string_view>

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "async/event_stream.h"
#include "view_models/keyed_list_model.h"
#include "view_models/piece_kind_model.h"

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
// One finished round, keyed by the moment it ended.
struct RunRow {
  QString key;
  QString date;
  QString seed;
  bool won = false;
  QString outcome;  // "Won", "Lost" or "Abandoned"
  qlonglong turnsSurvived = 0, piecesKilled = 0;
  PieceKindModel* piece = nullptr;  // the favourite piece, if any
  QString pieceName;
  bool daily = false;  // a daily round
  QString replay;      // the replay's name; empty when none is kept
  static constexpr std::tuple kRoles{Role{"key", &RunRow::key},
                                     Role{"daily", &RunRow::daily},
                                     Role{"replay", &RunRow::replay},
                                     Role{"date", &RunRow::date},
                                     Role{"seed", &RunRow::seed},
                                     Role{"won", &RunRow::won},
                                     Role{"outcome", &RunRow::outcome},
                                     Role{"turnsSurvived", &RunRow::turnsSurvived},
                                     Role{"piecesKilled", &RunRow::piecesKilled},
                                     Role{"piece", &RunRow::piece},
                                     Role{"pieceName", &RunRow::pieceName}};
};

class RunHistoryModel : public KeyedListModel {
  Q_OBJECT
  QML_NAMED_ELEMENT(RunHistoryList)
  QML_UNCREATABLE("Made by App.newRunHistory for the screen that shows it")
  // What the list holds, for its title's tooltip.
  Q_PROPERTY(QString caption READ caption CONSTANT)

 public:
  // Whether the replay of that name is still there to be watched.
  using ReplayCheck = std::function<bool(std::string_view name)>;

  // Follows the application's profile. Without `hasReplay` no replay is offered.
  RunHistoryModel(PlayerSaveProvider& store, QObject* parent, ReplayCheck hasReplay = {});

  QString caption() const;

 private:
  void sync();

  PlayerSaveProvider& store_;
  ReplayCheck hasReplay_;
  Subscription subscription_;
};

}  // namespace morvane::app
