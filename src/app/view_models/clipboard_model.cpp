/*
 * Forwards reads and writes straight to the application's clipboard and keeps no copy, so changes
 * made by other programs show up too.
 */
#include "view_models/clipboard_model.h"

#include <QClipboard>
#include <QGuiApplication>

namespace morvane::app {

ClipboardModel::ClipboardModel(QObject* parent) : QObject(parent) {
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          &ClipboardModel::textChanged);
}

QString ClipboardModel::text() const { return QGuiApplication::clipboard()->text(); }

void ClipboardModel::copy(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace morvane::app
