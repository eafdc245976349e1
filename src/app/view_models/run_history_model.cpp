#include "view_models/run_history_model.h"

#include <QHash>
#include <stdexcept>

#include "models/run_history.h"
#include "providers/player_save_provider.h"
#include "view_models/piece_kind_model.h"
#include "view_models/round_seed.h"

namespace morvane::app {

namespace {

// Minutes are enough to tell rounds apart on a list; the seconds and the
// fraction stay in the profile.
QString shownDate(const LocalDateTime& date) {
  return QString::fromStdString(formatIso8601(date))
      .left(16)
      .replace(QLatin1Char('T'), QLatin1Char(' '));
}

}  // namespace

RunHistoryModel::RunHistoryModel(PlayerSaveProvider& store, QObject* parent, ReplayCheck hasReplay)
    : KeyedListModel(RowsOf<RunRow>{}, parent),
      store_(store),
      hasReplay_(std::move(hasReplay)),
      subscription_(store.listen([this] { sync(); })) {
  sync();
}

QString RunHistoryModel::caption() const {
  return QStringLiteral("The latest %1 finished rounds, newest first").arg(RunHistory::kCapacity);
}

void RunHistoryModel::sync() {
  QList<RunRow> rows;
  if (const auto& save = store_.playerSave()) {
    // A round is known by the moment it ended; two that ended together (a
    // hand-edited profile) are told apart by their place among equals, so a
    // new round at the top moves none of the rows below it.
    QHash<QString, int> seen;
    for (const RunRecord& record : save->runHistory.records()) {
      const QString moment = QString::fromStdString(formatIso8601(record.date));
      const int repeat = seen[moment]++;
      const QString key = repeat == 0 ? moment : moment + QStringLiteral("#%1").arg(repeat);
      const QString name = QString::fromStdString(record.favoritePiece);
      PieceKindModel* kind = name.isEmpty() ? nullptr : ContentModel::pieceKind(name);
      rows.append({.key = key,
                   .date = shownDate(record.date),
                   .seed = roundSeedToText(record.seed),
                   .won = record.won,
                   .outcome = record.won         ? QStringLiteral("Won")
                              : record.abandoned ? QStringLiteral("Abandoned")
                                                 : QStringLiteral("Lost"),
                   .turnsSurvived = static_cast<qlonglong>(record.turnsSurvived),
                   .piecesKilled = static_cast<qlonglong>(record.piecesKilled),
                   .piece = kind,
                   .pieceName = name.isEmpty() ? QStringLiteral("None") : name,
                   .daily = record.daily.has_value(),
                   // A replay pruned past the newest ones, or removed, is not offered.
                   .replay = !record.replay.empty() && hasReplay_ && hasReplay_(record.replay)
                                 ? QString::fromStdString(record.replay)
                                 : QString()});
    }
  }
  setRows(rows);
}

}  // namespace morvane::app
