#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "async/task.h"

namespace morvane {

// The per-user application data folder and the few file operations the profile
// needs. Every operation but the folder lookup blocks; failures are exceptions
// (std::filesystem::filesystem_error or std::runtime_error) carrying the path.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The folder where this application keeps its per-user data. It need not
  // exist yet.
  virtual Task<std::filesystem::path> applicationDataFolder() = 0;

  // Whether anything is at `file`, links followed: a link to nothing is not,
  // a loop of links is (so that reading it says what it is).
  virtual bool exists(const std::filesystem::path& file) = 0;
  // Creates an empty file, and any missing folders above it; an existing file
  // is left as it is.
  virtual void createEmptyFile(const std::filesystem::path& file) = 0;
  // The whole content, byte for byte. A file longer than `maxBytes` is refused
  // with std::length_error rather than read. Only a regular file is read,
  // links followed, and the read never waits on what it opens: a folder, a
  // FIFO, a device, a link to nothing or round a loop is refused with a
  // std::runtime_error that names it.
  virtual std::string readFile(const std::filesystem::path& file, std::size_t maxBytes) = 0;
  // Replaces the content so that a crash at any moment leaves either the old
  // or the new content whole; creates missing folders. What a crash leaves
  // besides is a temporary file beside `file`, which
  // removeStaleTemporaryFiles removes.
  virtual void writeFileAtomically(const std::filesystem::path& file, std::string_view content) = 0;
  // Removes the temporary files that writes of `file` cut short left beside
  // it, and no other file; gives how many it removed.
  virtual std::size_t removeStaleTemporaryFiles(const std::filesystem::path& file) = 0;
  // Renames `from` to `to`, which must not exist yet.
  virtual void moveAside(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Removes the file; one that is not there is no error.
  virtual void removeFile(const std::filesystem::path& file) = 0;
  // The regular files directly inside `folder`, in no particular order; a
  // folder that is not there holds none.
  virtual std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder) = 0;
};

// Moves `file` aside as "<name>.unreadable-<stamp>" beside it ("-2", "-3", ...
// added when that is taken) so that whatever it held is kept and the name is
// free again; gives the new path. Throws when the file cannot be moved.
std::filesystem::path keepUnreadableFile(FileSystem& files, const std::filesystem::path& file,
                                         std::string_view stamp);

}  // namespace morvane
