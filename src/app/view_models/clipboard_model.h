#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace morvane::app {

// The system clipboard's text, for the pages that offer to copy a value. The
// text follows the clipboard, so a view can tell whether it still holds what
// it copied.
class ClipboardModel : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Clipboard)
  QML_SINGLETON
  Q_PROPERTY(QString text READ text NOTIFY textChanged)

 public:
  explicit ClipboardModel(QObject* parent = nullptr);

  QString text() const;
  Q_INVOKABLE void copy(const QString& text);

 signals:
  void textChanged();
};

}  // namespace morvane::app
