#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "ports/file_system.h"

namespace morvane {

// The file system of the machine, under an application data folder that the
// caller finds (the application asks the platform for it).
class LocalFileSystem : public FileSystem {
 public:
  // What a temporary file's name adds to the name of the file it replaces,
  // before its random part.
  static constexpr std::string_view kTemporaryInfix = ".tmp-";
  // A temporary file younger than this may belong to a write still under way
  // in another copy of the game, and is left alone.
  static constexpr std::chrono::seconds kStaleAfter{60};

  explicit LocalFileSystem(std::filesystem::path applicationDataFolder);

  Task<std::filesystem::path> applicationDataFolder() override;
  bool exists(const std::filesystem::path& file) override;
  void createEmptyFile(const std::filesystem::path& file) override;
  std::string readFile(const std::filesystem::path& file, std::size_t maxBytes) override;
  // Writes a new file beside the old one, flushes it to the disk, then renames
  // it over the old one; the rename is the only step that changes what the
  // path holds. The new file is created exclusively under a name with a random
  // part, so it never is a file that another writer holds or left behind, and
  // a failed write removes that file only.
  void writeFileAtomically(const std::filesystem::path& file, std::string_view content) override;
  // The files named as writeFileAtomically names its temporary files for
  // `file`, older than kStaleAfter.
  std::size_t removeStaleTemporaryFiles(const std::filesystem::path& file) override;
  void moveAside(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void removeFile(const std::filesystem::path& file) override;
  // Links are followed: a link to a regular file is listed, one to a folder
  // is not.
  std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder) override;

  // readFile without an instance: the whole content of the regular file
  // `file`, refused with std::length_error as soon as more than `maxBytes`
  // have been read, and with std::runtime_error when it is no regular file.
  static std::string readAtMost(const std::filesystem::path& file, std::size_t maxBytes);

 protected:
  // The last step of an atomic write: `written` holds the whole new content,
  // flushed. Tests stop here to play a crash.
  virtual void replaceFile(const std::filesystem::path& written, const std::filesystem::path& file);
  // The random part of the next temporary file's name. Tests give known ones
  // to play a name that is already taken.
  virtual std::string randomPart();

 private:
  std::filesystem::path folder_;
};

}  // namespace morvane
