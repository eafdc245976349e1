#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "async/task.h"
#include "models/player_save.h"
#include "ports/file_system.h"

namespace morvane {

// A save file that holds something other than a profile. It has been kept under
// `keptAs` (empty when even that failed, and the file then stays where it was,
// untouched) so that the player loses nothing.
class UnreadableSaveError : public std::runtime_error {
 public:
  UnreadableSaveError(std::string reason, std::filesystem::path keptAs);
  const std::string& reason() const { return reason_; }
  const std::filesystem::path& keptAs() const { return keptAs_; }

 private:
  std::string reason_;
  std::filesystem::path keptAs_;
};

// Knows where the profile lives and reads and writes it.
class PlayerSaveService {
 public:
  // The process-wide service, made on first use with the installed file
  // system. Throws std::logic_error when none was installed.
  static PlayerSaveService& instance();
  // Must come before the first `instance()`. Throws std::logic_error afterwards.
  static void setFileSystem(std::shared_ptr<FileSystem> fileSystem);

  explicit PlayerSaveService(std::shared_ptr<FileSystem> fileSystem);
  PlayerSaveService(const PlayerSaveService&) = delete;
  PlayerSaveService& operator=(const PlayerSaveService&) = delete;

  // "saves/save" under the application data folder.
  Task<std::filesystem::path> saveFile();
  // Where earlier versions kept the file: the folder's text with "\saves\save"
  // glued on, which outside Windows names a file beside the folder.
  static std::filesystem::path legacySaveFile(const std::filesystem::path& folder);

  // The profile, or none when there is no file yet (it is then created, empty)
  // or the file is empty. A file that is not a profile is kept aside and
  // reported with UnreadableSaveError; an empty file takes its place. A
  // profile read with some parts at their defaults (PlayerSave::problems) is
  // logged once and kept aside by the next save. Temporary files that
  // interrupted writes left beside the file are removed first.
  Task<std::optional<PlayerSave>> load();
  // Writes the whole document. Of saves started one after another, the last
  // one started is the one the file ends with, whatever order their folder
  // lookups finish in.
  Task<void> save(PlayerSave save);

  // The file system the profile is read and written through, which the files
  // kept beside it (the round in progress, the replays) go through too.
  std::shared_ptr<FileSystem> fileSystem() const { return fileSystem_; }

 private:
  // Moves `file` aside under a new name beside it and reports why.
  [[noreturn]] void keepUnreadable(const std::filesystem::path& file, const std::string& reason);
  // Nothing is replaced that could not be read: such a file is kept first,
  // and so is one that read only with problems (PlayerSave::problems).
  void keepIfUnreadable(const std::filesystem::path& file);

  std::shared_ptr<FileSystem> fileSystem_;
  std::uint64_t savesStarted_ = 0;
  std::uint64_t latestWritten_ = 0;
};

}  // namespace morvane
