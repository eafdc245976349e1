#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace morvane::app {

// One role of a row type: its name as QML reads it, and the member holding it.
template <class Row, class T>
struct Role {
  const char* name;
  T Row::*member;
};

// Names the row type a KeyedListModel holds.
template <class Row>
struct RowsOf {};

// A list model of typed rows, each identified by a key, so that a view's
// delegates keep their state and animations across updates. A row type is a
// struct whose first member is `QString key` and whose `kRoles` names its
// roles, key first:
//
//   struct TileRow {
//     QString key;
//     int col = 0;
//     static constexpr std::tuple kRoles{Role{"key", &TileRow::key},
//                                        Role{"col", &TileRow::col}};
//   };
//   auto* tiles = new KeyedListModel(RowsOf<TileRow>{}, parent);
//   tiles->setRows(QList<TileRow>{...});
//
// setRows turns a new list into the smallest run of removals, moves,
// insertions and per-row dataChanged signals naming only the roles that
// changed; nothing ever resets the model.
class KeyedListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the view-models")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  template <class Row>
  KeyedListModel(RowsOf<Row>, QObject* parent)
      : QAbstractListModel(parent), names_(namesOf<Row>()), rows_(std::make_unique<Rows<Row>>()) {}

  template <class Row>
  void setRows(const QList<Row>& rows);
  template <class Row>
  const QList<Row>& rows() const {
    return typed<Row>().rows;
  }

  int count() const { return static_cast<int>(rows_->size()); }
  int roleIndex(const QByteArray& name) const { return static_cast<int>(names_.indexOf(name)); }

  // One row as {role: value}, for tests and for views that need a row
  // outside a delegate.
  Q_INVOKABLE QVariantMap get(int row) const;
  // The row holding `key`, or -1.
  Q_INVOKABLE int indexOfKey(const QString& key) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // How often any model was given its rows, and how many rows that took, in
  // this process: what the views' costs are measured in.
  static std::uint64_t rebuildCount() { return rebuilds_; }
  static std::uint64_t rowCountBuilt() { return rowsBuilt_; }

 signals:
  void countChanged();

 private:
  struct RowsBase {
    virtual ~RowsBase() = default;
    virtual qsizetype size() const = 0;
    virtual const QString& key(qsizetype row) const = 0;
    virtual QVariant value(qsizetype row, int column) const = 0;
    virtual void remove(qsizetype first, qsizetype n) = 0;
  };
  template <class Row>
  struct Rows final : RowsBase {
    QList<Row> rows;
    qsizetype size() const override { return rows.size(); }
    const QString& key(qsizetype row) const override { return rows[row].key; }
    void remove(qsizetype first, qsizetype n) override { rows.remove(first, n); }
    QVariant value(qsizetype row, int column) const override {
      QVariant out;
      int i = 0;
      std::apply(
          [&](const auto&... role) {
            ((i++ == column ? void(out = QVariant::fromValue(rows[row].*(role.member))) : void()),
             ...);
          },
          Row::kRoles);
      return out;
    }
  };

  template <class Row>
  static QList<QByteArray> namesOf() {
    static_assert(std::is_same_v<decltype(Row::key), QString>, "a row's first member is its key");
    return std::apply([](const auto&... role) { return QList<QByteArray>{role.name...}; },
                      Row::kRoles);
  }
  template <class Row>
  Rows<Row>& typed() const {
    auto* rows = dynamic_cast<Rows<Row>*>(rows_.get());
    if (!rows) throw std::logic_error("KeyedListModel: rows of another type");
    return *rows;
  }
  // The roles (as role numbers) whose values differ between two rows.
  template <class Row>
  static QList<int> changedRoles(const Row& before, const Row& after) {
    QList<int> changed;
    int i = 0;
    std::apply(
        [&](const auto&... role) {
          const auto note = [&](bool differs) {
            if (differs) changed.append(Qt::UserRole + i);
            ++i;
          };
          (note(before.*(role.member) != after.*(role.member)), ...);
        },
        Row::kRoles);
    return changed;
  }
  void removeGone(const QSet<QString>& keep);
  static void counted(qsizetype rows);

  QList<QByteArray> names_;
  std::unique_ptr<RowsBase> rows_;
  static inline std::uint64_t rebuilds_ = 0;
  static inline std::uint64_t rowsBuilt_ = 0;
};

template <class Row>
void KeyedListModel::setRows(const QList<Row>& rows) {
  counted(rows.size());
  QList<Row>& have = typed<Row>().rows;
  const int before = count();
  // 1. Rows whose key is gone leave, in runs, from the end.
  QSet<QString> keep;
  keep.reserve(rows.size());
  for (const Row& r : rows) keep.insert(r.key);
  removeGone(keep);
  // 2. Walk the new order: each position either holds its row already, gets it
  // moved up from further down, or gets it inserted.
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const QString& key = rows[i].key;
    if (i >= have.size() || have[i].key != key) {
      qsizetype from = -1;
      for (qsizetype j = i + 1; j < have.size(); ++j) {
        if (have[j].key == key) {
          from = j;
          break;
        }
      }
      if (from < 0) {
        beginInsertRows({}, int(i), int(i));
        have.insert(i, rows[i]);
        endInsertRows();
        continue;
      }
      beginMoveRows({}, int(from), int(from), {}, int(i));
      have.move(from, i);
      endMoveRows();
    }
    const QList<int> changed = changedRoles(have[i], rows[i]);
    if (!changed.isEmpty()) {
      have[i] = rows[i];
      const QModelIndex at = index(int(i));
      emit dataChanged(at, at, changed);
    }
  }
  if (count() != before) emit countChanged();
}

}  // namespace morvane::app
