#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "ports/log_sink.h"

namespace morvane {

// The developer log. There are no levels and no log file; the sink is the
// platform's (stderr unless the application installs another).
class Logger {
 public:
  static void log(std::string_view message, std::string_view source);
  // Logs under the type name of `source`, e.g. "GameProvider".
  template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>)
  static void log(std::string_view message, const T& source) {
    log(message, typeName(typeid(source)));
  }
  // Replaces the sink; nullptr restores stderr. The caller keeps ownership.
  static void setSink(LogSink* sink);
  static LogSink& sink();
  static bool enabled() { return sink().enabled(); }
  // Unqualified, demangled class name ("morvane::GameProvider" -> "GameProvider").
  static std::string typeName(const std::type_info& type);
  // Formats a time as local "HH:MM:SS.mmm".
  static std::string formatLocalTime(std::chrono::system_clock::time_point t);
};

// While it lives, nothing is logged; the sink before it comes back after.
// Headless runs and the tests that play whole rounds keep their output clean.
class QuietLog {
 public:
  QuietLog() : previous_(&Logger::sink()) { Logger::setSink(&quiet_); }
  ~QuietLog() { Logger::setSink(previous_); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  NullLogSink quiet_;
  LogSink* previous_;
};

}  // namespace morvane
