#pragma once

#include <cstdint>
#include <filesystem>

#include "ports/file_system.h"

namespace morvane {

// The file system of the machine, under an application data folder that the
// caller finds (the application asks the platform for it).
class LocalFileSystem : public FileSystem {
 public:
  explicit LocalFileSystem(std::filesystem::path applicationDataFolder);

  Task<std::filesystem::path> applicationDataFolder() override;
  bool exists(const std::filesystem::path& file) override;
  void createEmptyFile(const std::filesystem::path& file) override;
  std::string readFile(const std::filesystem::path& file, std::size_t maxBytes) override;
  // Writes a new file beside the old one, flushes it to the disk, then renames
  // it over the old one; the rename is the only step that changes what the
  // path holds.
  void writeFileAtomically(const std::filesystem::path& file, std::string_view content) override;
  void moveAside(const std::filesystem::path& from, const std::filesystem::path& to) override;

 protected:
  // The last step of an atomic write: `written` holds the whole new content,
  // flushed. Tests stop here to play a crash.
  virtual void replaceFile(const std::filesystem::path& written, const std::filesystem::path& file);

 private:
  std::filesystem::path folder_;
  std::uint64_t writes_ = 0;
};

}  // namespace morvane
