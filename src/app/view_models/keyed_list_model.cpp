#include "view_models/keyed_list_model.h"

#include <QSet>

namespace morvane::app {

KeyedListModel::KeyedListModel(QList<QByteArray> roleNames, QObject* parent)
    : QAbstractListModel(parent), names_(std::move(roleNames)) {}

int KeyedListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
  const int column = role - Qt::UserRole;
  if (!index.isValid() || index.row() >= count() || column < 0 || column >= names_.size())
    return {};
  return rows_[index.row()][column];
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
  QHash<int, QByteArray> roles;
  for (int i = 0; i < names_.size(); ++i) roles.insert(Qt::UserRole + i, names_[i]);
  return roles;
}

QVariantMap KeyedListModel::get(int row) const {
  QVariantMap map;
  if (row < 0 || row >= count()) return map;
  for (int i = 0; i < names_.size(); ++i) map.insert(QString::fromUtf8(names_[i]), rows_[row][i]);
  return map;
}

int KeyedListModel::indexOfKey(const QVariant& key) const {
  for (int i = 0; i < count(); ++i) {
    if (rows_[i][0] == key) return i;
  }
  return -1;
}

void KeyedListModel::setRows(const QList<Row>& rows) {
  ++rebuilds_;
  rowsBuilt_ += static_cast<std::uint64_t>(rows.size());
  const int before = count();
  // 1. Rows whose key is gone leave, in runs, from the end.
  QSet<QString> keep;
  for (const Row& r : rows) keep.insert(r[0].toString());
  for (int i = count() - 1; i >= 0;) {
    if (keep.contains(rows_[i][0].toString())) {
      --i;
      continue;
    }
    int first = i;
    while (first > 0 && !keep.contains(rows_[first - 1][0].toString())) --first;
    beginRemoveRows({}, first, i);
    rows_.remove(first, i - first + 1);
    endRemoveRows();
    i = first - 1;
  }
  // 2. Walk the new order: each position either holds its row already, gets it
  // moved up from further down, or gets it inserted.
  for (int i = 0; i < rows.size(); ++i) {
    const QVariant& key = rows[i][0];
    if (i < count() && rows_[i][0] == key) {
      // same row; compare below
    } else {
      int from = -1;
      for (int j = i + 1; j < count(); ++j) {
        if (rows_[j][0] == key) {
          from = j;
          break;
        }
      }
      if (from >= 0) {
        beginMoveRows({}, from, from, {}, i);
        rows_.move(from, i);
        endMoveRows();
      } else {
        beginInsertRows({}, i, i);
        rows_.insert(i, rows[i]);
        endInsertRows();
        continue;
      }
    }
    QList<int> changed;
    for (int c = 1; c < names_.size(); ++c) {
      if (rows_[i][c] != rows[i][c]) changed.append(Qt::UserRole + c);
    }
    if (!changed.isEmpty()) {
      rows_[i] = rows[i];
      const QModelIndex at = index(i);
      emit dataChanged(at, at, changed);
    }
  }
  if (count() != before) emit countChanged();
}

}  // namespace morvane::app
