#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "async/task.h"
#include "ports/platform.h"
#include "ports/scheduler.h"
#include "ports/window_manager.h"

namespace morvane::testing {

// A fresh folder under the system's temporary folder, removed with everything
// in it at the end of the test.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "morvane-profile-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// Files in `folder` whose names start with `prefix`.
inline std::vector<std::filesystem::path> filesStartingWith(const std::filesystem::path& folder,
                                                            const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  if (!std::filesystem::exists(folder)) return found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  return found;
}

class TestPlatform final : public Platform {
 public:
  explicit TestPlatform(PlatformKind k) : kind_(k) {}
  PlatformKind kind() const override { return kind_; }

 private:
  PlatformKind kind_;
};

// A window that records every request with the virtual time it was made at.
// Each request takes `delayMs`; the one named in `failing` is refused.
class RecordingWindowManager final : public WindowManager {
 public:
  WindowSize size{1600, 1000};
  double titleBarHeight = 30;
  std::int64_t delayMs = 10;
  std::string failing;

  std::vector<std::string> calls;    // request names in order
  std::vector<std::int64_t> times;   // virtual time of each request
  std::vector<WindowSize> sizesSet;  // arguments of setSize
  std::vector<double> ratiosLocked;  // arguments of setAspectRatio

  Task<WindowSize> getSize() override {
    co_await request("getSize");
    co_return size;
  }
  Task<double> getTitleBarHeight() override {
    co_await request("getTitleBarHeight");
    co_return titleBarHeight;
  }
  Task<void> setFullScreen(bool fullScreen) override {
    return request(fullScreen ? "setFullScreen(true)" : "setFullScreen(false)");
  }
  Task<void> unmaximize() override { return request("unmaximize"); }
  Task<void> setSize(WindowSize s) override {
    sizesSet.push_back(s);
    return request("setSize");
  }
  Task<void> setAspectRatio(double ratio) override {
    ratiosLocked.push_back(ratio);
    return request("setAspectRatio");
  }

 private:
  Task<void> request(std::string name) {
    calls.push_back(name);
    times.push_back(currentScheduler().now());
    co_await sleep(delayMs);
    if (name == failing) throw std::runtime_error(name + " refused");
  }
};

}  // namespace morvane::testing
