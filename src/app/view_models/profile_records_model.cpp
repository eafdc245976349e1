/*
 * Builds the rows of three list models: the statistics lines, the game-over lines and the
 * achievement tiles. Each model has a sync() that makes its whole row list anew and hands it to
 * setRows. The statistics and achievement models run it whenever their store reports a change, the
 * game-over model when QML sets one of its two maps. Both kinds of statistics lines come from one
 * shared table, so their order and keys agree.
 */
#include "view_models/profile_records_model.h"

#include <algorithm>
#include <stdexcept>

#include "async/spawn.h"
#include "models/achievement.h"
#include "models/achievements.h"
#include "models/statistics.h"
#include "providers/achievements_provider.h"
#include "providers/statistics_provider.h"
#include "view_models/content_models.h"
#include "view_models/palette.h"

namespace morvane::app {

namespace {

const QColor kBlue = QColor::fromRgba(palette::kAccent);
const QColor kGrey = QColor::fromRgba(palette::kInkMuted);
const QColor kInk = QColor::fromRgba(palette::kInk);

// One counter for both uses: the member pointer reads it from a Statistics record, while the key
// finds it in the game-over maps and also names its row.
struct Line {
  const char* key;
  const char* bestLabel;  // none for counters the best round does not keep
  const char* totalLabel;
  std::int64_t Statistics::*counter;
};

// The counters in the record's own order.
constexpr Line kLines[] = {
    {"turnsSurvived", "Most turns survived:", "Turns survived:", &Statistics::turnsSurvived},
    {"piecesKilled", "Most pieces killed:", "Pieces killed:", &Statistics::piecesKilled},
    {"piecesBought", "Most pieces bought:", "Pieces bought:", &Statistics::piecesBought},
    {"piecesLost", "Most pieces lost:", "Pieces lost:", &Statistics::piecesLost},
    {"damageDealt", "Damage dealt:", "Damage dealt:", &Statistics::damageDealt},
    {"damageTaken", "Damage taken:", "Damage taken:", &Statistics::damageTaken},
    {"pawnsGained", "Pawns gained:", "Pawns gained:", &Statistics::pawnsGained},
    {"pawnsSpent", "Pawns spent:", "Pawns spent:", &Statistics::pawnsSpent},
    {"roundsWon", nullptr, "Rounds won:", &Statistics::roundsWon},
    {"roundsPlayed", nullptr, "Rounds played:", &Statistics::roundsPlayed},
};

int completeCount(const Achievements& achievements) {
  return static_cast<int>(std::count_if(achievements.achievements.begin(),
                                        achievements.achievements.end(),
                                        [](const Achievement& a) { return a.isComplete(); }));
}

}  // namespace

// ---- statistics

StatisticsLinesModel::StatisticsLinesModel(StatisticsProvider& store, QObject* parent)
    : KeyedListModel(RowsOf<StatisticLineRow>{}, parent),
      store_(store),
      subscription_(store.listen([this] { sync(); })) {
  // Fills the rows at once, without waiting for the store to report a change.
  sync();
}

void StatisticsLinesModel::setRecord(Record record) {
  if (record == record_) return;
  record_ = record;
  sync();
  emit recordChanged();
}

void StatisticsLinesModel::sync() {
  const bool best = record_ == Record::BestRound;
  const auto statistics = best ? store_.bestRoundStatistics() : store_.cumulativeStatistics();
  QList<StatisticLineRow> rows;
  for (const Line& line : kLines) {
    const char* label = best ? line.bestLabel : line.totalLabel;
    // Leaves eight rows for the best round; the cumulative record shows all ten.
    if (!label) continue;
    rows.append({.key = QString::fromUtf8(line.key),
                 .label = QString::fromUtf8(label),
                 .value = static_cast<qlonglong>((*statistics).*line.counter)});
  }
  setRows(rows);
}

// ---- game over

GameOverLinesModel::GameOverLinesModel(QObject* parent)
    : KeyedListModel(RowsOf<GameOverLineRow>{}, parent) {
  // With both maps still empty this gives eight lines of 0, none a new high, as 0 does not beat 0.
  sync();
}

// The two maps may arrive in either order, since each setter builds the rows from whatever the
// other map holds then. A round of 12 turns set before its best counts as a new high against 0;
// once a best of 15 is set, the mark goes.
void GameOverLinesModel::setRound(const QVariantMap& round) {
  if (round == round_) return;
  round_ = round;
  sync();
  emit roundChanged();
}

void GameOverLinesModel::setBest(const QVariantMap& best) {
  if (best == best_) return;
  best_ = best;
  sync();
  emit bestChanged();
}

void GameOverLinesModel::sync() {
  QList<GameOverLineRow> rows;
  for (const Line& line : kLines) {
    // The per-round counters: the ones the best round keeps.
    if (!line.bestLabel) continue;
    const QString key = QString::fromUtf8(line.key);
    // A missing key yields an invalid QVariant, which converts to 0.
    const qint64 value = round_.value(key).toLongLong();
    rows.append({.key = key,
                 .label = QString::fromUtf8(line.totalLabel),
                 .value = value,
                 .newHigh = isNewHigh(value, best_.value(key).toLongLong())});
  }
  setRows(rows);
}

// ---- achievements

AchievementListModel::AchievementListModel(AchievementsProvider& store, QObject* parent)
    : KeyedListModel(RowsOf<AchievementRow>{}, parent),
      store_(store),
      subscription_(store.listen([this] { sync(); })) {
  sync();
}

double AchievementListModel::completion() const { return store_.achievements().progress(); }

// Multiplies before dividing: 5 of 19 is 500 / 19 = 26, whereas 5 / 19 first would already be 0.
// An empty catalogue gives 0% and avoids dividing by zero.
QString AchievementListModel::completionText() const {
  const auto& achievements = store_.achievements();
  const auto total = static_cast<int>(achievements.achievements.size());
  // In whole numbers, so 19 of 19 is exactly 100 and never 99.
  const int percent = total > 0 ? completeCount(achievements) * 100 / total : 0;
  return QStringLiteral("%1%").arg(percent);
}

QColor AchievementListModel::completionColor() const {
  const auto& achievements = store_.achievements();
  // The check for an empty list matters: without it 0 == 0 would show an empty catalogue as
  // completed.
  const bool all =
      !achievements.achievements.empty() &&
      completeCount(achievements) == static_cast<int>(achievements.achievements.size());
  return all ? kBlue : kInk;
}

// The selection is kept as a title and looked up each time, so it survives the rows being rebuilt.
int AchievementListModel::selectedRow() const {
  return selectedTitle_.isEmpty() ? -1 : indexOfKey(selectedTitle_);
}

// The row can index the store's list directly because sync() adds exactly one row per achievement,
// in the same order.
void AchievementListModel::press(int row) {
  const auto& list = store_.achievements().achievements;
  if (row < 0 || row >= static_cast<int>(list.size())) return;
  const Achievement& achievement = list[static_cast<std::size_t>(row)];
  // Copied out before the store is told, as `achievement` refers into the store's own list and is
  // not read after that call.
  const QString title = QString::fromStdString(achievement.data->title);
  // Completes at once, so the tile below is drawn without its "NEW!".
  store_.markAchievementAsSeen(achievement);
  selectedTitle_ = selectedTitle_ == title ? QString() : title;
  // Needed even if marking as seen has already caused a sync, because that one ran with the old
  // selection.
  sync();
}

void AchievementListModel::sync() {
  QList<AchievementRow> rows;
  for (const Achievement& a : store_.achievements().achievements) {
    const QString title = QString::fromStdString(a.data->title);
    const bool complete = a.isComplete();
    const bool showsBar = a.data->goal >= 2;
    // Progress 120 of 300 gives 0.4, and progress past the goal stays at 1. A goal of 0 or less
    // counts as full, which also avoids dividing by zero.
    const double fraction =
        a.data->goal > 0
            ? std::clamp(static_cast<double>(a.progress) / static_cast<double>(a.data->goal), 0.0,
                         1.0)
            : 1.0;
    // A goal of 1 is a plain yes or no, so it gets words in place of "0 / 1".
    const QString status = showsBar   ? QStringLiteral("%1 / %2").arg(a.progress).arg(a.data->goal)
                           : complete ? QStringLiteral("Achieved")
                                      : QStringLiteral("Not achieved");
    const QColor statusColor = complete ? kBlue : showsBar ? kInk : kGrey;
    rows.append({.key = title,
                 .title = title,
                 .label = QString::fromStdString(a.data->label),
                 .description = spansToList(a.data->description),
                 .icon = glyphToMap(a.data->buildGraphic().icon),
                 .goal = static_cast<qlonglong>(a.data->goal),
                 .progress = static_cast<qlonglong>(a.progress),
                 .complete = complete,
                 .isNew = a.isNew,
                 .color = QColor::fromRgba(palette::content((complete ? kBlue : kGrey).rgba())),
                 .showsProgressBar = showsBar,
                 .fraction = fraction,
                 .statusText = status,
                 .statusColor = statusColor,
                 .selected = title == selectedTitle_});
  }
  setRows(rows);
  // Both signals go out after setRows, so handlers read the new rows. They follow every sync,
  // changed or not: `selected` returns the row's contents, which can change while the same tile
  // stays selected.
  emit recordsChanged();
  emit selectionChanged();
}

}  // namespace morvane::app
