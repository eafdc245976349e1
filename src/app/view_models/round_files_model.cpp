/*
 * Looks after the round kept on disk and the replays the player opens, and turns failures into
 * texts for the menu. load() finds the profile's folder and makes service_, which the file work
 * needs; reload() then plays the kept round and offers it in kept_. An opened replay waits in
 * replay_ until takeReplay() hands it over. Slow steps run as coroutines that hold self_ weakly
 * and check it after each wait before they write to the model.
 */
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
#include "utils/date_time.h"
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
  // The handle is a parameter, not a capture: a coroutine keeps its parameters across a wait,
  // while the lambda itself is gone once the call returns.
  spawn(
      [](std::weak_ptr<RoundFilesModel*> self) -> Task<void> {
        std::filesystem::path file;
        try {
          file = co_await PlayerSaveService::instance().saveFile();
        } catch (const std::exception& e) {
          // service_ stays null here, so the methods that need it do nothing and no kept round is
          // offered.
          Logger::log(std::string("No folder for kept rounds: ") + e.what(), kLogName);
          co_return;
        }
        const auto alive = self.lock();
        if (!alive) co_return;
        RoundFilesModel& model = **alive;
        // Kept rounds live in the folder that holds the save file.
        model.service_ = std::make_unique<KeptRoundService>(
            PlayerSaveService::instance().fileSystem(), file.parent_path());
        model.roundEnds_ = completeRoundEndsOnWrite(model.profile_, *model.service_);
        model.reload();
        // A replay asked for before the folder was known is opened now. This has to follow the
        // making of service_, or watchFile() would only park the file again.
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
  // Emptied before the load starts, so an earlier round is not held as the offer while the files
  // are read again.
  kept_.reset();
  // Played out of sight before the menu offers it: the menu names the turn it
  // really comes back at, and a round whose log does not play is set aside and
  // named, never offered and written over.
  spawn(
      [](std::weak_ptr<RoundFilesModel*> self, RoundFilesModel* model) -> Task<void> {
        KeptRoundLoad load =
            co_await loadKeptRound(*model->service_, model->statistics_, model->achievements_,
                                   model->profile_, localNow());
        // If the model went away during the load, the result is dropped.
        const auto alive = self.lock();
        if (!alive) co_return;
        if (load.playable) model->kept_ = std::move(*load.playable);
        if (const auto& unusable = load.unusable) model->noticeUnusable(*unusable);
        // There is room for one notice, so this one replaces a notice about an unusable round set
        // just above.
        if (load.recorded && load.recorded->replayError) {
          model->setNotice(QStringLiteral("The replay of your last round could not be kept: %1")
                               .arg(QString::fromStdString(*load.recorded->replayError)));
        }
        emit model->changed();
      }(self_, this),
      std::string(kLogName));
}

// Empty until a save is loaded. Then it is today's best run, as in "Abandoned, 12 turns survived",
// or a note that there is none.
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

// The offer is withdrawn first and the recording follows, so a second call finds kept_ empty and
// the round is not counted twice.
void RoundFilesModel::abandonKept() {
  if (!kept_ || !service_) return;
  // Copied because the reset on the next line destroys the original.
  RoundRecord record = *kept_;
  kept_.reset();
  emit changed();
  // Counted as the same round left from its pause screen: once, with its run
  // and replay recorded as any round's end is.
  PlayedRound played;
  // Playing the log again yields the figures that are recorded with the round's end.
  try {
    played = playKeptRoundAgain(record, statistics_, achievements_, true);
  } catch (const std::exception& e) {
    // It played when it was loaded; should it not now, it is set aside.
    setAside(std::string("it does not play: ") + e.what());
    // Nothing is recorded for such a round; setAside() has already told the player why.
    return;
  }
  // Only a round its log leaves unfinished is offered, so it ends abandoned.
  record.outcome = RoundRecord::Outcome::abandoned;
  // The record and the figures are handed over by value, since this method returns while the
  // recording may still be going on.
  spawn(
      [](std::weak_ptr<RoundFilesModel*> self, RoundFilesModel* model, RoundRecord ended,
         Statistics figures) -> Task<void> {
        const RoundEnd end =
            co_await recordRoundEnd(std::move(ended), std::move(figures), model->statistics_,
                                    model->profile_, model->service_.get(), localNow());
        // The round is recorded by now; a model that is gone only misses the notice.
        const auto alive = self.lock();
        if (alive && end.replayError) {
          model->setNotice(QStringLiteral("The replay of the abandoned round could not be kept: %1")
                               .arg(QString::fromStdString(*end.replayError)));
        }
      }(self_, this, std::move(record), played.figures),
      std::string(kLogName));
}

// Needs service_ to be set. On failure error gets the reason and an earlier replay_ stays as it
// was; on success error is left untouched.
bool RoundFilesModel::open(const std::filesystem::path& file, QString& error) {
  try {
    // Both callers wait for the profile's folder first.
    replay_ = service_->readReplay(file);
  } catch (const std::exception& e) {
    error = QString::fromStdString(e.what());
    Logger::log(e.what(), kLogName);
    return false;
  }
  // Sent after replay_ is filled, so a listener can call takeReplay() right away.
  emit watchRequested();
  return true;
}

void RoundFilesModel::watch(const QString& name) {
  if (!service_) return;
  QString error;
  try {
    open(service_->replayPath(name.toStdString()), error);
  } catch (const std::exception& e) {
    error = QString::fromStdString(e.what());
  }
  // error is still empty after a success, so opening a replay also clears the message of an
  // earlier failure.
  if (error == watchError_) return;
  watchError_ = error;
  emit changed();
}

// True means opened or waiting for the folder, so a file that waits can still fail later, which
// then shows as a notice. One file can wait: a second call before the folder is known replaces the
// first.
bool RoundFilesModel::watchFile(const std::filesystem::path& file) {
  // The profile's folder is looked up first, so that the menu under the
  // replay is the player's.
  if (!service_) {
    pendingFile_ = file;
    return true;
  }
  QString error;
  if (open(file, error)) return true;
  setNotice(error);
  return false;
}

std::optional<RoundRecord> RoundFilesModel::takeReplay() {
  auto replay = std::move(replay_);
  // A moved-from optional still counts as filled; the reset makes the next call return nothing.
  replay_.reset();
  return replay;
}

void RoundFilesModel::dismissNotice() { setNotice({}); }

// Without a service the round is only dropped from the offer, with no notice.
void RoundFilesModel::setAside(const std::string& reason) {
  kept_.reset();
  if (!service_) return;
  noticeUnusable(service_->setAsideKeptRound(reason));
}

// An empty keptAs means there is no file to name. Both texts go into one arg() call, so a "%2"
// within the reason is not taken for a placeholder.
void RoundFilesModel::noticeUnusable(const UnreadableRound& unusable) {
  setNotice(unusable.keptAs.empty()
                ? QStringLiteral("The kept round could not be used: %1")
                      .arg(QString::fromStdString(unusable.reason))
                : QStringLiteral("The kept round could not be used (%1) and was kept as %2")
                      .arg(QString::fromStdString(unusable.reason),
                           QString::fromStdString(unusable.keptAs.string())));
}

void RoundFilesModel::dismissWatchError() {
  if (watchError_.isEmpty()) return;
  watchError_.clear();
  emit changed();
}

// Setting the text already shown does nothing, and an empty text clears the notice without a line
// in the log.
void RoundFilesModel::setNotice(QString notice) {
  if (notice == notice_) return;
  notice_ = std::move(notice);
  if (!notice_.isEmpty()) Logger::log(notice_.toStdString(), kLogName);
  emit changed();
}

}  // namespace morvane::app
