#include "services/player_save_service.h"

#include <utility>

#include "models/json_read.h"
#include "services/achievement_data_service.h"
#include "utils/date_time.h"
#include "utils/logger.h"

namespace morvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLogName = "PlayerSaveService";

struct Installed {
  std::shared_ptr<FileSystem> fileSystem;
  PlayerSaveService* service = nullptr;
};

Installed& installed() {
  static Installed state;
  return state;
}

fs::path saveFileIn(const fs::path& folder) { return folder / "saves" / "save"; }

// The first of `problems` and how many more there are: enough to find the
// rest in the file that is kept.
std::string summary(const ReadProblems& problems) {
  std::string text = problems.front();
  if (problems.size() > 1) text += " and " + std::to_string(problems.size() - 1) + " more";
  return text;
}

}  // namespace

UnreadableSaveError::UnreadableSaveError(std::string reason, fs::path keptAs)
    : std::runtime_error(keptAs.empty()
                             ? "The save file cannot be read and could not be kept aside: " + reason
                             : "The save file cannot be read and was kept as " + keptAs.string() +
                                   ": " + reason),
      reason_(std::move(reason)),
      keptAs_(std::move(keptAs)) {}

PlayerSaveService& PlayerSaveService::instance() {
  auto& state = installed();
  if (!state.service) {
    if (!state.fileSystem) {
      throw std::logic_error("PlayerSaveService needs a file system before its first use");
    }
    // Never destroyed, like every single-instance service: saves still running
    // at exit must not meet a dead service.
    state.service = new PlayerSaveService(state.fileSystem);
  }
  return *state.service;
}

void PlayerSaveService::setFileSystem(std::shared_ptr<FileSystem> fileSystem) {
  auto& state = installed();
  if (state.service) throw std::logic_error("PlayerSaveService is already in use");
  state.fileSystem = std::move(fileSystem);
}

PlayerSaveService::PlayerSaveService(std::shared_ptr<FileSystem> fileSystem)
    : fileSystem_(std::move(fileSystem)) {
  if (!fileSystem_) throw std::invalid_argument("PlayerSaveService needs a file system");
}

Task<fs::path> PlayerSaveService::saveFile() {
  co_return saveFileIn(co_await fileSystem_->applicationDataFolder());
}

fs::path PlayerSaveService::legacySaveFile(const fs::path& folder) {
  fs::path legacy = folder;
  legacy += "\\saves\\save";
  return legacy;
}

Task<std::optional<PlayerSave>> PlayerSaveService::load() {
  const fs::path folder = co_await fileSystem_->applicationDataFolder();
  const fs::path file = saveFileIn(folder);

  // What writes cut short by a crash left behind; nothing reads them.
  try {
    if (const std::size_t removed = fileSystem_->removeStaleTemporaryFiles(file); removed > 0) {
      Logger::log("Removed " + std::to_string(removed) +
                      " temporary files left by interrupted writes of the save file",
                  kLogName);
    }
  } catch (const std::exception& e) {
    Logger::log(std::string("Could not remove stale temporary files of the save file: ") + e.what(),
                kLogName);
  }

  if (!fileSystem_->exists(file)) {
    // On Windows both names are one file; elsewhere the old one sits beside
    // the folder. Its content moves to the new place, and the old file stays
    // as it was for any older copy of the game.
    const fs::path legacy = legacySaveFile(folder);
    if (legacy.lexically_normal() == file.lexically_normal() || !fileSystem_->exists(legacy)) {
      fileSystem_->createEmptyFile(file);
      co_return std::nullopt;
    }
    std::string content;
    try {
      content = fileSystem_->readFile(legacy, PlayerSave::kMaxDocumentBytes);
    } catch (const std::exception& e) {
      throw UnreadableSaveError(e.what(), legacy);
    }
    fileSystem_->writeFileAtomically(file, content);
    Logger::log("Moved the save file from " + legacy.string() + " to " + file.string(), kLogName);
  }

  std::string text;
  std::string failure;
  try {
    text = fileSystem_->readFile(file, PlayerSave::kMaxDocumentBytes);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (failure.empty()) {
    if (text.empty()) co_return std::nullopt;
    std::optional<PlayerSave> save;
    try {
      save = PlayerSave::decode(text, AchievementDataService::instance());
    } catch (const JsonReadError& e) {
      failure = e.what();
    }
    if (save) {
      if (!save->problems.empty()) {
        Logger::log("Parts of the save file were read otherwise than it has them (" +
                        summary(save->problems) +
                        "); the file will be kept aside before it is next written",
                    kLogName);
      }
      co_return save;
    }
  }
  keepUnreadable(file, failure);
}

Task<void> PlayerSaveService::save(PlayerSave save) {
  const std::uint64_t ticket = ++savesStarted_;
  const fs::path file = co_await saveFile();
  // A save started later has already written its newer state.
  if (ticket < latestWritten_) co_return;
  // Encoded only now: the shared records are written as they stand at the write.
  const std::string content = save.encode();
  keepIfUnreadable(file);
  fileSystem_->writeFileAtomically(file, content);
  latestWritten_ = ticket;
}

void PlayerSaveService::keepUnreadable(const fs::path& file, const std::string& reason) {
  fs::path kept;
  try {
    kept = keepUnreadableFile(*fileSystem_, file, fileStamp(localNow()));
  } catch (const std::exception& e) {
    throw UnreadableSaveError(reason + " (" + e.what() + ")", {});
  }
  Logger::log("Kept an unreadable save file as " + kept.string() + ": " + reason, kLogName);
  // As after a first start: the next start finds an empty file, not the old
  // name's file again.
  try {
    fileSystem_->createEmptyFile(file);
  } catch (const std::exception&) {
    // The next save creates it.
  }
  throw UnreadableSaveError(reason, kept);
}

void PlayerSaveService::keepIfUnreadable(const fs::path& file) {
  if (!fileSystem_->exists(file)) return;
  std::string reason;
  try {
    const std::string text = fileSystem_->readFile(file, PlayerSave::kMaxDocumentBytes);
    if (text.empty()) return;
    const PlayerSave old = PlayerSave::decode(text, AchievementDataService::instance());
    if (old.problems.empty()) return;
    // The profile was read with defaults in place of what the file holds, or
    // without rounds it could not make sense of; the file that still holds
    // them is kept before the profile replaces it.
    reason = "parts of it were read otherwise than it has them (" + summary(old.problems) + ")";
  } catch (const std::exception& e) {
    reason = e.what();
  }
  try {
    keepUnreadable(file, reason);
  } catch (const UnreadableSaveError& e) {
    if (e.keptAs().empty()) throw;
  }
}

}  // namespace morvane
