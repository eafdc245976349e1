/*
 * Answers a view's reads from the typed rows behind rows_ and takes out the rows that an update
 * drops. A role number is Qt::UserRole plus the role's position in names_, and that position is
 * also the column value() takes, so roleNames, data and get have to count alike.
 */
#include "view_models/keyed_list_model.h"

namespace morvane::app {

int KeyedListModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: a valid parent is a row, and rows have no children.
  return parent.isValid() ? 0 : count();
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
  const int column = role - Qt::UserRole;
  if (!index.isValid() || index.row() >= count() || column < 0 || column >= names_.size())
    return {};
  return rows_->value(index.row(), column);
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
  QHash<int, QByteArray> roles;
  for (int i = 0; i < names_.size(); ++i) roles.insert(Qt::UserRole + i, names_[i]);
  return roles;
}

QVariantMap KeyedListModel::get(int row) const {
  QVariantMap map;
  if (row < 0 || row >= count()) return map;
  for (int i = 0; i < names_.size(); ++i)
    map.insert(QString::fromUtf8(names_[i]), rows_->value(row, i));
  return map;
}

int KeyedListModel::indexOfKey(const QString& key) const {
  for (int i = 0; i < count(); ++i) {
    if (rows_->key(i) == key) return i;
  }
  return -1;
}

// First step of setRows. Working from the end keeps the indexes still to be visited valid. With
// rows a, b, c, d and keep {a, d}, d stays, then b and c leave as one run (first 1, i 2), and the
// walk goes on at a.
void KeyedListModel::removeGone(const QSet<QString>& keep) {
  for (int i = count() - 1; i >= 0;) {
    if (keep.contains(rows_->key(i))) {
      --i;
      continue;
    }
    int first = i;
    while (first > 0 && !keep.contains(rows_->key(first - 1))) --first;
    beginRemoveRows({}, first, i);
    rows_->remove(first, i - first + 1);
    endRemoveRows();
    i = first - 1;
  }
}

void KeyedListModel::counted(qsizetype rows) {
  ++rebuilds_;
  rowsBuilt_ += static_cast<std::uint64_t>(rows);
}

}  // namespace morvane::app
