/*
 * Formats a record as one line and passes it to qInfo, with noquote so Qt adds no quotation marks
 * or escapes.
 */
#include "ports/qt_log_sink.h"

#include <QDebug>
#include <QString>

#include "utils/logger.h"

namespace morvane::app {

void QtLogSink::write(const LogRecord& record) {
  const std::string line =
      Logger::formatLocalTime(record.time) + " [" + record.source + "] " + record.message;
  qInfo().noquote() << QString::fromStdString(line);
}

}  // namespace morvane::app
