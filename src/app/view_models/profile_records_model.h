#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "async/event_stream.h"
#include "view_models/keyed_list_model.h"

namespace morvane {
class AchievementsProvider;
class StatisticsProvider;
}  // namespace morvane

namespace morvane::app {

// The counters of one statistics record as labelled lines, in the record's
// order. Rows are keyed by the counter's name; roles: key, label, value.
// One counter of the statistics screens.
struct StatisticLineRow {
  QString key;
  QString label;
  qlonglong value = 0;
  static constexpr std::tuple kRoles{Role{"key", &StatisticLineRow::key},
                                     Role{"label", &StatisticLineRow::label},
                                     Role{"value", &StatisticLineRow::value}};
};

// One achievement tile, keyed by its title.
struct AchievementRow {
  QString key;
  QString title;
  QString label;
  QVariantList description;  // spans
  QVariantMap icon;
  qlonglong goal = 0, progress = 0;
  bool complete = false, isNew = false;
  QColor color;
  bool showsProgressBar = false;
  double fraction = 0;
  QString statusText;
  QColor statusColor;
  bool selected = false;
  static constexpr std::tuple kRoles{Role{"key", &AchievementRow::key},
                                     Role{"title", &AchievementRow::title},
                                     Role{"label", &AchievementRow::label},
                                     Role{"description", &AchievementRow::description},
                                     Role{"icon", &AchievementRow::icon},
                                     Role{"goal", &AchievementRow::goal},
                                     Role{"progress", &AchievementRow::progress},
                                     Role{"complete", &AchievementRow::complete},
                                     Role{"isNew", &AchievementRow::isNew},
                                     Role{"color", &AchievementRow::color},
                                     Role{"showsProgressBar", &AchievementRow::showsProgressBar},
                                     Role{"fraction", &AchievementRow::fraction},
                                     Role{"statusText", &AchievementRow::statusText},
                                     Role{"statusColor", &AchievementRow::statusColor},
                                     Role{"selected", &AchievementRow::selected}};
};

class StatisticsLinesModel : public KeyedListModel {
  Q_OBJECT
  QML_NAMED_ELEMENT(StatisticsLines)
  QML_UNCREATABLE("Made by App.newStatisticsLines for the view that shows it")
  Q_PROPERTY(Record record READ record WRITE setRecord NOTIFY recordChanged)

 public:
  // The best round shows its eight per-round records ("Most turns
  // survived:"); the total adds the rounds won and played.
  enum class Record { BestRound, Cumulative };
  Q_ENUM(Record)

  // Follows the application's statistics.
  StatisticsLinesModel(StatisticsProvider& store, QObject* parent);

  Record record() const { return record_; }
  void setRecord(Record record);

 signals:
  void recordChanged();

 private:
  void sync();

  StatisticsProvider& store_;
  Record record_ = Record::BestRound;
  Subscription subscription_;
};

// The game-over page's lines: each per-round counter of the round just
// played, in the record's order, and whether it beats the best round so far.
// One counter of a finished round, keyed by the counter's name.
struct GameOverLineRow {
  QString key;
  QString label;  // "Turns survived:"
  qlonglong value = 0;
  bool newHigh = false;
  static constexpr std::tuple kRoles{
      Role{"key", &GameOverLineRow::key}, Role{"label", &GameOverLineRow::label},
      Role{"value", &GameOverLineRow::value}, Role{"newHigh", &GameOverLineRow::newHigh}};
};

// The game-over page's lines (GameOverLineRow). The page gives both records
// and may keep them as they were while it fades out.
class GameOverLinesModel : public KeyedListModel {
  Q_OBJECT
  QML_NAMED_ELEMENT(GameOverLines)
  // Statistics as maps of counter name to figure (App.statistics.round);
  // a counter a map lacks counts as 0.
  Q_PROPERTY(QVariantMap round READ round WRITE setRound NOTIFY roundChanged)
  Q_PROPERTY(QVariantMap best READ best WRITE setBest NOTIFY bestChanged)

 public:
  explicit GameOverLinesModel(QObject* parent = nullptr);

  QVariantMap round() const { return round_; }
  void setRound(const QVariantMap& round);
  QVariantMap best() const { return best_; }
  void setBest(const QVariantMap& best);

  // Every counter is a record when it is higher, losses included: the page
  // celebrates records, not good play. Equal to the best is no record.
  static bool isNewHigh(qint64 round, qint64 best) { return round > best; }

 signals:
  void roundChanged();
  void bestChanged();

 private:
  void sync();

  QVariantMap round_;
  QVariantMap best_;
};

// Every achievement in catalogue order with what its tile and its details
// show, the completion over all of them, and the one the player selected.
// Rows are keyed by title; roles: key, title, label, description (spans),
// icon, goal, progress, complete, isNew, color (of the graphic: blue once
// complete, else grey), showsProgressBar (goals above 1 count up to them),
// fraction (progress / goal), statusText ("Achieved", "Not achieved" or
// "120 / 300"), statusColor, selected.
class AchievementListModel : public KeyedListModel {
  Q_OBJECT
  QML_NAMED_ELEMENT(AchievementList)
  QML_UNCREATABLE("Made by App.newAchievementList for the screen that shows it")
  Q_PROPERTY(double completion READ completion NOTIFY recordsChanged)
  // The completion in whole percent, rounded down: "26%" for 5 of 19.
  Q_PROPERTY(QString completionText READ completionText NOTIFY recordsChanged)
  Q_PROPERTY(QColor completionColor READ completionColor NOTIFY recordsChanged)
  // -1 while none is selected.
  Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)
  // The selected row as {role: value}, or empty.
  Q_PROPERTY(QVariantMap selected READ selected NOTIFY selectionChanged)

 public:
  // Follows the application's achievements.
  AchievementListModel(AchievementsProvider& store, QObject* parent);

  double completion() const;
  QString completionText() const;
  QColor completionColor() const;
  int selectedRow() const;
  QVariantMap selected() const { return get(selectedRow()); }

  // A press on a tile: the achievement counts as seen (its "NEW!" goes), then
  // it becomes the selection, or the selection is cleared if it was it.
  Q_INVOKABLE void press(int row);

 signals:
  void recordsChanged();
  void selectionChanged();

 private:
  void sync();

  AchievementsProvider& store_;
  QString selectedTitle_;
  Subscription subscription_;
};

}  // namespace morvane::app
