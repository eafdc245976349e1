#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "async/task.h"
#include "models/player_save.h"
#include "providers/init_provider.h"

namespace morvane {

class AchievementsProvider;
class OptionsProvider;
class PlayerSaveService;
class StatisticsProvider;

// A save file that start-up could not read as a profile, so that the intro page
// can tell the player that the old profile was kept and where.
struct UnreadableSave {
  std::string reason;
  std::filesystem::path keptAs;  // empty when it could not be moved aside
};

// Holds the loaded profile, hands its parts to their keepers at start-up, and
// writes it back on request.
class PlayerSaveProvider final : public InitProvider {
 public:
  // Without a service the process-wide one is used, looked up on first use.
  explicit PlayerSaveProvider(PlayerSaveService* service = nullptr);

  // The stores the profile is made of; shared, not owned. Required before
  // initialize and save.
  void update(OptionsProvider& options, AchievementsProvider& achievements,
              StatisticsProvider& statistics);

  // Desktop and mobile platforms keep a profile.
  static bool saveSupported();

  // Loads the profile (where saving is supported) and hands options,
  // achievements and both statistics to their keepers, or the defaults when
  // there is no profile. Completes with or without one, whatever the file holds.
  Task<void> initialize() override;
  // After a one-second wait, puts the options, achievements and statistics in
  // effect into the profile and starts writing it. Does nothing without a
  // profile or where saving is not supported.
  Task<void> save();
  // After a one-second wait, makes a new profile for `playerName` (defaults,
  // nothing achieved) and starts writing it. The stores keep what they hold.
  Task<void> createSave(std::string playerName);
  // Puts a finished round first in the profile's run history (the oldest
  // goes past RunHistory::kCapacity) and notifies; the next save writes it.
  // Without a profile there is no history to keep it in.
  void recordRun(RunRecord record);
  // save() without its wait, finished when the write is: puts the stores into
  // the profile and writes it at once. True when the profile on disk now holds
  // what the stores do, or there is no profile to write (none made yet, or a
  // platform without one); false, with writeError set, when the write failed.
  Task<bool> saveNow();
  // Whether the profile on disk counts the finished round whose replay is
  // called `replay`: the runs read at start-up, then those of each write that
  // went through.
  bool hasWrittenRun(std::string_view replay) const;
  // Runs before each write of the profile (save, saveNow).
  std::function<void()> beforeWrite;

  const std::optional<PlayerSave>& playerSave() const { return playerSave_; }
  bool isSaving() const { return isSaving_; }
  const std::optional<UnreadableSave>& unreadableSave() const { return unreadableSave_; }
  // Why the latest write of the profile failed (a read-only folder, a full
  // disk), or none once a write has gone through. The profile in memory stays
  // whole either way, and the next save writes all of it again.
  const std::optional<std::string>& writeError() const { return writeError_; }

 private:
  PlayerSaveService& service();
  void requireLinks() const;
  // Writes `save` without the caller waiting, then records how it went.
  void startWrite(const PlayerSave& save);
  static Task<void> write(PlayerSaveService& service, PlayerSave save,
                          std::weak_ptr<PlayerSaveProvider*> self);
  void fillFromStores();
  void noteWritten(const PlayerSave& save);

  PlayerSaveService* service_;
  OptionsProvider* options_ = nullptr;
  AchievementsProvider* achievements_ = nullptr;
  StatisticsProvider* statistics_ = nullptr;
  std::optional<PlayerSave> playerSave_;
  bool isSaving_ = false;
  std::optional<UnreadableSave> unreadableSave_;
  std::optional<std::string> writeError_;
  // The replay names of the runs the profile on disk holds.
  std::vector<std::string> writtenRuns_;
  // Writes still running when the provider goes hold this weakly.
  std::shared_ptr<PlayerSaveProvider*> self_ = std::make_shared<PlayerSaveProvider*>(this);
};

}  // namespace morvane
