#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "models/round_record.h"

#include "async/listener_list.h"

namespace morvane {
class AchievementsProvider;
class KeptRoundService;
struct UnreadableRound;
class PlayerSaveProvider;
class StatisticsProvider;
}  // namespace morvane

namespace morvane::app {

// The rounds kept beside the profile, as the menus see them: the round in
// progress that "Continue" brings back, a kept round that could not be used
// (named on the main menu), the replays the run history watches, and today's
// daily round.
class RoundFilesModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application root")
  Q_PROPERTY(bool hasKept READ hasKept NOTIFY changed)
  // The turn the kept round comes back at, numbered as the turn bar numbers it.
  Q_PROPERTY(int keptTurn READ keptTurn NOTIFY changed)
  // Why a kept round or a replay could not be used, and where the file went;
  // empty when all is well.
  Q_PROPERTY(QString notice READ notice NOTIFY changed)
  // Why the replay the player asked to watch from the run history cannot be
  // played: said there, where "Watch" was pressed; empty otherwise.
  Q_PROPERTY(QString watchError READ watchError NOTIFY changed)
  // Today's best daily round, as the statistics screen shows it.
  Q_PROPERTY(QString todaysDaily READ todaysDaily NOTIFY changed)

 public:
  RoundFilesModel(StatisticsProvider& statistics, AchievementsProvider& achievements,
                  PlayerSaveProvider& profile, QObject* parent);
  ~RoundFilesModel() override;

  bool hasKept() const { return kept_.has_value(); }
  int keptTurn() const { return kept_ ? kept_->turnNumber - 1 : 0; }
  QString notice() const { return notice_; }
  QString watchError() const { return watchError_; }
  QString todaysDaily() const;

  // Finds the profile's folder and reads the kept round. Once start-up has
  // read the profile; again whenever a round was left.
  void load();
  void reload();
  // None before load, and where no profile is kept.
  KeptRoundService* service() const { return service_.get(); }
  const std::optional<RoundRecord>& kept() const { return kept_; }

  // The kept round counts as abandoned (in the statistics, the achievements
  // and the run history) and its file goes; the profile is saved.
  Q_INVOKABLE void abandonKept();
  // Plays the replay called `name` (a run record's) on the game screen.
  Q_INVOKABLE void watch(const QString& name);
  Q_INVOKABLE void dismissNotice();
  // A kept round that would not play when it was continued (its file changed
  // since the menu looked at it): moved aside and named, as on loading.
  void setAside(const std::string& reason);
  Q_INVOKABLE void dismissWatchError();
  // Plays a replay file given by path (`morvane --replay FILE`). False, with
  // the notice saying why, when it cannot be played.
  bool watchFile(const std::filesystem::path& file);
  // The recording the next round plays, taken once.
  std::optional<RoundRecord> takeReplay();

 signals:
  void changed();
  // A replay is ready to be watched (takeReplay gives it).
  void watchRequested();

 private:
  void setNotice(QString notice);
  void noticeUnusable(const UnreadableRound& unusable);
  // Reads the replay; false with the reason when it cannot be played.
  bool open(const std::filesystem::path& file, QString& error);

  StatisticsProvider& statistics_;
  AchievementsProvider& achievements_;
  PlayerSaveProvider& profile_;
  Subscription profileSubscription_;
  std::unique_ptr<KeptRoundService> service_;
  // A round whose end the disk refused is completed by the profile's next
  // write; gone before the service it names.
  Subscription roundEnds_;
  std::optional<RoundRecord> kept_;
  std::optional<RoundRecord> replay_;
  QString notice_;
  QString watchError_;
  // A replay asked for before the folder was known.
  std::optional<std::filesystem::path> pendingFile_;
  std::shared_ptr<RoundFilesModel*> self_ = std::make_shared<RoundFilesModel*>(this);
};

}  // namespace morvane::app
