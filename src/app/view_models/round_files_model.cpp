#include "view_models/round_files_model.h"

#include <QQmlEngine>
#include <variant>

#include "async/spawn.h"
#include "models/daily_round.h"
#include "models/run_history.h"
#include "providers/achievements_provider.h"
#include "providers/command_replay.h"
#include "providers/player_save_provider.h"
#include "providers/round_keeper.h"
#include "providers/statistics_provider.h"
#include "services/kept_round_service.h"
#include "services/player_save_service.h"
#include "utils/logger.h"

namespace morvane::app {

namespace {

constexpr std::string_view kLogName = "RoundFiles";

}  // namespace

RoundFilesModel::RoundFilesModel(StatisticsProvider& statistics, AchievementsProvider& achievements,
                                 PlayerSaveProvider& profile, QObject* parent)
    : QObject(parent), statistics_(statistics), achievements_(achievements), profile_(profile) {
  // Today's daily result follows the run history.
  profileSubscription_ = profile.listen([this] { emit changed(); });
}

RoundFilesModel::~RoundFilesModel() = default;

void RoundFilesModel::load() {
  if (service_ || !PlayerSaveProvider::saveSupported()) return;
  spawn(
      [](std::weak_ptr<RoundFilesModel*> self) -> Task<void> {
        std::filesystem::path file;
        try {
          file = co_await PlayerSaveService::instance().saveFile();
        } catch (const std::exception& e) {
          Logger::log(std::string("No folder for kept rounds: ") + e.what(), kLogName);
          co_return;
        }
        const auto alive = self.lock();
        if (!alive) co_return;
        RoundFilesModel& model = **alive;
        model.service_ = std::make_unique<KeptRoundService>(
            PlayerSaveService::instance().fileSystem(), file.parent_path());
        model.reload();
        if (model.pendingFile_) {
          const auto pending = *model.pendingFile_;
          model.pendingFile_.reset();
          model.watchFile(pending);
        }
      }(self_),
      std::string(kLogName));
}

void RoundFilesModel::reload() {
  if (!service_) return;
  kept_.reset();
  auto loaded = service_->loadKeptRound();
  if (auto* record = std::get_if<RoundRecord>(&loaded)) {
    kept_ = std::move(*record);
  } else if (auto* unreadable = std::get_if<UnreadableRound>(&loaded)) {
    setNotice(unreadable->keptAs.empty()
                  ? QStringLiteral("The kept round could not be read: %1")
                        .arg(QString::fromStdString(unreadable->reason))
                  : QStringLiteral("The kept round could not be read (%1) and was kept as %2")
                        .arg(QString::fromStdString(unreadable->reason),
                             QString::fromStdString(unreadable->keptAs.string())));
  }
  emit changed();
}

QString RoundFilesModel::todaysDaily() const {
  const auto& save = profile_.playerSave();
  if (!save) return {};
  const auto best = bestDailyRun(save->runHistory, dayText(utcToday()));
  if (!best) return QStringLiteral("Not played yet");
  const auto turns = static_cast<qlonglong>(best->turnsSurvived);
  if (best->won) return QStringLiteral("Won, %1 turns survived").arg(turns);
  return QStringLiteral("%1, %2 turns survived")
      .arg(best->abandoned ? QStringLiteral("Abandoned") : QStringLiteral("Lost"))
      .arg(turns);
}

void RoundFilesModel::abandonKept() {
  if (!kept_ || !service_) return;
  const RoundRecord record = *kept_;
  kept_.reset();
  // Kept as a replay first, so the file is never lost, even by a round that
  // does not play.
  RoundRecord replay = record;
  replay.outcome = RoundRecord::Outcome::abandoned;
  const std::string name = service_->retireKeptRound(replay, localNow());
  try {
    const Statistics round = abandonKeptRound(record, statistics_, achievements_);
    RunRecord run = RunRecord::ofRound(round, record.seed, false, localNow(), true);
    run.daily = record.daily;
    run.replay = name;
    profile_.recordRun(std::move(run));
    // As the game-over page's "Continue" does for a round played to its end.
    statistics_.mergeIntoBestRoundStatistics();
    spawn(profile_.save(), "PlayerSaveProvider");
  } catch (const ReplayError& e) {
    // Nothing of it can be counted: no figure of it is known.
    Logger::log(std::string("The kept round does not play: ") + e.what(), kLogName);
  }
  emit changed();
}

bool RoundFilesModel::open(const std::filesystem::path& file) {
  try {
    // Both callers wait for the profile's folder first.
    replay_ = service_->readReplay(file);
  } catch (const std::exception& e) {
    setNotice(QString::fromStdString(e.what()));
    return false;
  }
  emit watchRequested();
  return true;
}

void RoundFilesModel::watch(const QString& name) {
  if (!service_) return;
  std::filesystem::path file;
  try {
    file = service_->replayPath(name.toStdString());
  } catch (const std::exception& e) {
    setNotice(QString::fromStdString(e.what()));
    return;
  }
  open(file);
}

bool RoundFilesModel::watchFile(const std::filesystem::path& file) {
  // The profile's folder is looked up first, so that the menu under the
  // replay is the player's.
  if (!service_) {
    pendingFile_ = file;
    return true;
  }
  return open(file);
}

std::optional<RoundRecord> RoundFilesModel::takeReplay() {
  auto replay = std::move(replay_);
  replay_.reset();
  return replay;
}

void RoundFilesModel::dismissNotice() { setNotice({}); }

void RoundFilesModel::setNotice(QString notice) {
  if (notice == notice_) return;
  notice_ = std::move(notice);
  if (!notice_.isEmpty()) Logger::log(notice_.toStdString(), kLogName);
  emit changed();
}

}  // namespace morvane::app
