/*
 * Moves the profile between disk, memory and the stores it is made of. At start-up initialize
 * loads it and hands its parts out; save and saveNow gather them in again before writing, while
 * createSave starts from defaults. save and createSave leave the write to a spawned task that
 * reports through writeError, whereas saveNow waits for its own. A write that goes through also
 * renews the list of runs known to be on disk. update has to link the stores before initialize,
 * save or saveNow needs them.
 */
#include "providers/player_save_provider.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "async/spawn.h"
#include "ports/scheduler.h"
#include "providers/achievements_provider.h"
#include "providers/options_provider.h"
#include "providers/statistics_provider.h"
#include "services/achievement_data_service.h"
#include "services/player_save_service.h"
#include "utils/environment.h"
#include "utils/logger.h"

namespace morvane {

namespace {
constexpr std::int64_t kSaveDelayMs = 1000;
constexpr std::string_view kLogName = "PlayerSaveProvider";
}  // namespace

PlayerSaveProvider::PlayerSaveProvider(PlayerSaveService* service) : service_(service) {}

PlayerSaveService& PlayerSaveProvider::service() {
  return service_ ? *service_ : PlayerSaveService::instance();
}

void PlayerSaveProvider::update(OptionsProvider& options, AchievementsProvider& achievements,
                                StatisticsProvider& statistics) {
  options_ = &options;
  achievements_ = &achievements;
  statistics_ = &statistics;
}

// Callers ask saveSupported first, so on a platform that keeps no profile the links may stay unset
// without this throwing.
void PlayerSaveProvider::requireLinks() const {
  if (!options_ || !achievements_ || !statistics_) {
    throw std::logic_error("PlayerSaveProvider is used before update linked its stores");
  }
}

bool PlayerSaveProvider::saveSupported() {
  return Environment::isDesktop() || Environment::isMobile();
}

Task<void> PlayerSaveProvider::initialize() {
  co_await InitProvider::initialize();
  if (!saveSupported()) co_return;
  requireLinks();

  // Whatever the file holds, start-up goes on: at worst without a profile,
  // and then the player is asked for a name as on a first start.
  try {
    playerSave_ = co_await service().load();
    if (playerSave_) noteWritten(*playerSave_);
  } catch (const UnreadableSaveError& e) {
    // Only this error fills unreadableSave; any other failure is just logged. Either way
    // playerSave_ stays empty and the defaults go out below.
    unreadableSave_ = UnreadableSave{e.reason(), e.keptAs()};
    Logger::log(e.what(), kLogName);
  } catch (const std::exception& e) {
    Logger::log(std::string("The save file cannot be loaded: ") + e.what(), kLogName);
  }

  // Spawned rather than awaited, so start-up does not wait for the window requests.
  spawn(options_->updateOptions(playerSave_ ? playerSave_->options : Options()), "OptionsProvider");
  achievements_->updateAchievements(playerSave_ ? *playerSave_->achievements
                                                : Achievements(AchievementDataService::instance()));
  // The keepers take the very records the profile holds, so the two stay one
  // object until the next save puts the keepers' records in again.
  auto best = std::make_shared<Statistics>(playerSave_ ? *playerSave_->bestRoundStatistics
                                                       : Statistics::raw());
  auto cumulative = std::make_shared<Statistics>(playerSave_ ? *playerSave_->cumulativeStatistics
                                                             : Statistics::raw());
  if (playerSave_) {
    playerSave_->bestRoundStatistics = best;
    playerSave_->cumulativeStatistics = cumulative;
  }
  statistics_->updateBestRoundStatistics(std::move(best));
  statistics_->updateCumulativeStatistics(std::move(cumulative));
}

Task<void> PlayerSaveProvider::save() {
  if (!saveSupported() || !playerSave_) co_return;
  requireLinks();
  isSaving_ = true;
  notifyListeners();
  co_await sleep(kSaveDelayMs);

  if (playerSave_) {
    // Gathered after the wait, so whatever the stores take in during that second is written too.
    fillFromStores();
    // Comes before startWrite takes its copy, so a run the hook adds through recordRun is part of
    // this write.
    if (beforeWrite) beforeWrite();
    startWrite(*playerSave_);
  }

  // Cleared once the write has been started, not when it ends; its outcome shows later in
  // writeError.
  isSaving_ = false;
  notifyListeners();
}

Task<void> PlayerSaveProvider::createSave(std::string playerName) {
  isSaving_ = true;
  notifyListeners();
  co_await sleep(kSaveDelayMs);

  // Replaces a profile already in memory, run history included. No store is read, so this works
  // before update has linked them.
  playerSave_ =
      PlayerSave::create(std::move(playerName), localNow(), AchievementDataService::instance());
  startWrite(*playerSave_);

  isSaving_ = false;
  notifyListeners();
}

// Needs a profile and linked stores, which both callers check first.
void PlayerSaveProvider::fillFromStores() {
  playerSave_->options = options_->options();
  playerSave_->achievements = achievements_->sharedAchievements();
  playerSave_->bestRoundStatistics = statistics_->bestRoundStatistics();
  playerSave_->cumulativeStatistics = statistics_->settledCumulativeStatistics();
}

Task<bool> PlayerSaveProvider::saveNow() {
  if (!saveSupported() || !playerSave_) co_return true;
  requireLinks();
  fillFromStores();
  if (beforeWrite) beforeWrite();
  // The runs are fixed here: if the profile holds three and a fourth is recorded while the write
  // is awaited, noteWritten counts only the three.
  PlayerSave save = *playerSave_;
  std::optional<std::string> error;
  try {
    co_await service().save(save);
  } catch (const std::exception& e) {
    error = e.what();
    Logger::log(std::string("The profile could not be written: ") + e.what(), kLogName);
  }
  if (!error) noteWritten(save);
  // Listeners hear of a change only: the same error twice in a row notifies once, and the first
  // success after it notifies again as the error clears.
  if (writeError_ != error) {
    writeError_ = error;
    notifyListeners();
  }
  co_return !error;
}

// Rebuilt from the saved history instead of added to, so a run that has dropped out of the history
// no longer counts as written. Runs without a replay name are left out, as hasWrittenRun could not
// tell them apart.
void PlayerSaveProvider::noteWritten(const PlayerSave& save) {
  writtenRuns_.clear();
  for (const RunRecord& run : save.runHistory.records()) {
    if (!run.replay.empty()) writtenRuns_.push_back(run.replay);
  }
}

bool PlayerSaveProvider::hasWrittenRun(std::string_view replay) const {
  return !replay.empty() &&
         std::find(writtenRuns_.begin(), writtenRuns_.end(), replay) != writtenRuns_.end();
}

void PlayerSaveProvider::recordRun(RunRecord record) {
  if (!playerSave_) return;
  playerSave_->runHistory.add(std::move(record));
  notifyListeners();
}

void PlayerSaveProvider::startWrite(const PlayerSave& save) {
  spawn(write(service(), save, self_), std::string(kLogName));
}

// Static, with the profile taken by value, so the write can finish after the provider is gone. The
// service is held by reference and has to outlive the write.
Task<void> PlayerSaveProvider::write(PlayerSaveService& service, PlayerSave save,
                                     std::weak_ptr<PlayerSaveProvider*> self) {
  std::optional<std::string> error;
  try {
    co_await service.save(save);
  } catch (const std::exception& e) {
    error = e.what();
    Logger::log(std::string("The profile could not be written: ") + e.what(), kLogName);
  }
  // Expired once the provider is destroyed; then there is no one to record the outcome for.
  const auto alive = self.lock();
  if (!alive) co_return;
  PlayerSaveProvider& provider = **alive;
  if (!error) provider.noteWritten(save);
  if (provider.writeError_ == error) co_return;
  provider.writeError_ = std::move(error);
  provider.notifyListeners();
}

}  // namespace morvane
