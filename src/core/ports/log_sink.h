#pragma once

#include <chrono>
#include <string>

namespace morvane {

struct LogRecord {
  std::string source;   // type name of the store that logs
  std::string message;
  std::chrono::system_clock::time_point time;
};

// The platform's developer log.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(const LogRecord& record) = 0;
  // A sink that drops everything says so, and callers skip building messages.
  virtual bool enabled() const { return true; }
};

// Drops every line (benchmarks, soak runs).
class NullLogSink final : public LogSink {
 public:
  void write(const LogRecord&) override {}
  bool enabled() const override { return false; }
};

// Writes "HH:MM:SS.mmm [Source] message" lines in local time to stderr.
class StderrLogSink final : public LogSink {
 public:
  void write(const LogRecord& record) override;
};

}  // namespace morvane
