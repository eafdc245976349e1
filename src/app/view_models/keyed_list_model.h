#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>

namespace morvane::app {

// A list model whose rows are identified by a key (the first role), so that
// a view's delegates keep their state and animations across updates. setRows
// turns a new list into the smallest run of removals, moves, insertions and
// per-row dataChanged signals (naming only the roles that changed); nothing
// ever resets the model.
class KeyedListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the view-models")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  using Row = QList<QVariant>;  // one value per role, the key (a text) first

  KeyedListModel(QList<QByteArray> roleNames, QObject* parent);

  void setRows(const QList<Row>& rows);
  const QList<Row>& rows() const { return rows_; }
  int count() const { return static_cast<int>(rows_.size()); }
  int roleIndex(const QByteArray& name) const { return static_cast<int>(names_.indexOf(name)); }

  // One row as {role: value}, for tests and for views that need a row
  // outside a delegate.
  Q_INVOKABLE QVariantMap get(int row) const;
  // The row holding `key`, or -1.
  Q_INVOKABLE int indexOfKey(const QVariant& key) const;

  // How often any model was given its rows, and how many rows that took, in
  // this process: what the views' costs are measured in.
  static std::uint64_t rebuildCount() { return rebuilds_; }
  static std::uint64_t rowCountBuilt() { return rowsBuilt_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<QByteArray> names_;
  QList<Row> rows_;
  static inline std::uint64_t rebuilds_ = 0;
  static inline std::uint64_t rowsBuilt_ = 0;
};

}  // namespace morvane::app
