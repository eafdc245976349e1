#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

namespace morvane {
class Event;
}

namespace morvane::app {

class GameScreenState;
struct RoundContext;

// What happened in the round, one line per handled event a player cares
// about, oldest first. Rows only ever arrive at the end and leave from the
// front, so a view that is not there pays nothing but the append.
class CombatLogModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("One per round, held by GameRouteState")
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  // Whether the game screen shows the log. The log fills either way.
  Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

 public:
  // Past this many rows the oldest go, so a long round keeps a bounded log.
  static constexpr int kMaxEntries = 5000;

  enum class EntryKind {
    Turn,
    Action,
    Damage,
    Heal,
    Shield,
    Effect,
    Kill,
    Move,
    Piece,
    Wave,
    Shop,
    Pawns,
    Outcome,
  };
  Q_ENUM(EntryKind)

  enum Role {
    TextRole = Qt::UserRole + 1,
    TurnRole,
    TurnLabelRole,
    KindRole,
    ColorRole,
    PieceKeysRole,
  };

  struct Entry {
    QString text;
    int turn = 0;
    EntryKind kind = EntryKind::Action;
    // The kind's colour, or the effect's own for effect lines.
    QColor color;
    // The ids of the pieces the text names, the one it is about first.
    QStringList pieceKeys;
  };

  CombatLogModel(const RoundContext& round, GameScreenState& screen, QObject* parent);

  // The line a player reads for `event`, or none for the engine's own
  // bookkeeping (turn steps, effect updates, cancelled events...).
  static std::optional<Entry> describe(const Event& event);
  // The turn as the turn bar names it.
  static QString turnLabel(int turn);
  static QColor colorOf(EntryKind kind);

  // Adds the line for a handled event, if it has one, under `turn`.
  void record(const Event& event, int turn);
  void append(Entry entry);
  // Empties the log: a new round starts with nothing in it.
  void clear();

  int count() const { return static_cast<int>(entries_.size()); }
  const Entry& at(int row) const { return entries_[static_cast<std::size_t>(row)]; }
  bool shown() const { return shown_; }
  void setShown(bool shown);
  Q_INVOKABLE void toggleShown() { setShown(!shown_); }

  // A press on a row: selects the first piece it names that still stands on
  // the board, as a tap on its tile would. False when there is none or the
  // screen takes no selection now.
  Q_INVOKABLE bool select(int row);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();
  void shownChanged();

 private:
  const RoundContext& round_;
  GameScreenState& screen_;
  std::deque<Entry> entries_;
  bool shown_ = false;
};

}  // namespace morvane::app
