#pragma once

#include "ports/log_sink.h"

namespace morvane::app {

// The developer log through Qt's message handler, so the lines land wherever Qt
// sends its own (the terminal, the system journal, a test's message capture).
class QtLogSink final : public LogSink {
 public:
  void write(const LogRecord& record) override;
};

}  // namespace morvane::app
