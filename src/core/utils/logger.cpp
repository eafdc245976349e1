#include "utils/logger.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "async/spawn.h"

namespace morvane {

namespace {
StderrLogSink g_stderrSink;
LogSink* g_sink = &g_stderrSink;

// A spawned task's error is a line of the developer log like any other; the
// coroutine runtime sits below the log, so the log tells it where to write.
[[maybe_unused]] const bool g_spawnErrorsLogged = [] {
  setSpawnErrorReport(
      [](std::string_view message, std::string_view origin) { Logger::log(message, origin); });
  return true;
}();
}  // namespace

void StderrLogSink::write(const LogRecord& r) {
  std::string line = Logger::formatLocalTime(r.time) + " [" + r.source + "] " + r.message + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Logger::log(std::string_view message, std::string_view source) {
  g_sink->write(
      LogRecord{std::string(source), std::string(message), std::chrono::system_clock::now()});
}

void Logger::setSink(LogSink* sink) { g_sink = sink ? sink : &g_stderrSink; }

LogSink& Logger::sink() { return *g_sink; }

std::string Logger::typeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Drop template arguments and namespaces: the log names the class.
  if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
  if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

std::string Logger::formatLocalTime(std::chrono::system_clock::time_point t) {
  std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&secs, &local);
  auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
  if (ms < 0) ms += 1000;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(ms));
  return buf;
}

}  // namespace morvane
