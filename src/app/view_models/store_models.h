#pragma once

// Thin QML faces of the application-wide core stores. Each follows its store
// and re-emits its notifications; none holds a rule of its own.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "async/event_stream.h"

namespace morvane {
class OptionsProvider;
class StatisticsProvider;
class AchievementsProvider;
class PlayerSaveProvider;
class StartupProvider;
struct Statistics;
}  // namespace morvane

namespace morvane::app {

class OptionsModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by App")
  Q_PROPERTY(QString windowMode READ windowMode NOTIFY changed)
  // 0 when the ratio follows the window ("Auto").
  Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)
  Q_PROPERTY(double uiScaling READ uiScaling NOTIFY changed)
  Q_PROPERTY(double masterVolume READ masterVolume NOTIFY changed)
  Q_PROPERTY(double effectsVolume READ effectsVolume NOTIFY changed)
  Q_PROPERTY(double musicVolume READ musicVolume NOTIFY changed)
  Q_PROPERTY(bool screenTransitions READ screenTransitions NOTIFY changed)

 public:
  OptionsModel(OptionsProvider& store, QObject* parent);

  QString windowMode() const;
  double aspectRatio() const;
  double uiScaling() const;
  double masterVolume() const;
  double effectsVolume() const;
  double musicVolume() const;
  bool screenTransitions() const;

  // Applies a change of one or more options ({"screenTransitions": false});
  // the store fits the window and the volumes.
  Q_INVOKABLE void updateOptions(const QVariantMap& changes);

 signals:
  void changed();

 private:
  OptionsProvider& store_;
  Subscription subscription_;
};

// The counters of one statistics record as a QML object: {turnsSurvived: 3, ...,
// pieceUsage: {"Rook": 2}, effectUsage: {...}}.
QVariantMap statisticsToMap(const Statistics& statistics);

class StatisticsModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by App")
  Q_PROPERTY(QVariantMap round READ round NOTIFY changed)
  Q_PROPERTY(QVariantMap bestRound READ bestRound NOTIFY changed)
  Q_PROPERTY(QVariantMap cumulative READ cumulative NOTIFY changed)

 public:
  StatisticsModel(StatisticsProvider& store, QObject* parent);

  QVariantMap round() const;
  QVariantMap bestRound() const;
  QVariantMap cumulative() const;

 signals:
  void changed();

 private:
  StatisticsProvider& store_;
  Subscription subscription_;
};

class AchievementsModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by App")
  // One map per achievement in catalogue order: title, label, description
  // (plain text), goal, progress, isComplete, isNew, icon {family, codePoint}.
  Q_PROPERTY(QVariantList achievements READ achievements NOTIFY changed)
  Q_PROPERTY(QVariantList newAchievements READ newAchievements NOTIFY changed)

 public:
  AchievementsModel(AchievementsProvider& store, QObject* parent);

  QVariantList achievements() const;
  QVariantList newAchievements() const;

  Q_INVOKABLE void markAchievementAsSeen(const QString& title);

 signals:
  void changed();

 private:
  AchievementsProvider& store_;
  Subscription subscription_;
};

class PlayerSaveModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by App")
  Q_PROPERTY(bool initialized READ initialized NOTIFY changed)
  Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY changed)
  Q_PROPERTY(QString playerName READ playerName NOTIFY changed)
  Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
  // Where an unreadable earlier save file was kept, or empty.
  Q_PROPERTY(QString unreadableKeptAs READ unreadableKeptAs NOTIFY changed)
  Q_PROPERTY(bool hasUnreadableSave READ hasUnreadableSave NOTIFY changed)
  // Why the latest write of the profile failed, or empty once one went through.
  Q_PROPERTY(QString writeError READ writeError NOTIFY changed)
  // A write failed and none is under way: writing the profile again may go
  // through now (space was freed, the folder became writable).
  Q_PROPERTY(bool canRetryWrite READ canRetryWrite NOTIFY changed)

 public:
  PlayerSaveModel(PlayerSaveProvider& store, QObject* parent);

  bool initialized() const;
  bool hasProfile() const;
  QString playerName() const;
  bool isSaving() const;
  QString unreadableKeptAs() const;
  bool hasUnreadableSave() const;
  QString writeError() const;
  bool canRetryWrite() const;

  // The name the profile would be made with: `text` without surrounding
  // white space. A profile needs a name that is not blank.
  Q_INVOKABLE static QString profileName(const QString& text) { return text.trimmed(); }
  Q_INVOKABLE static bool isValidName(const QString& text) { return !text.trimmed().isEmpty(); }
  // Makes the profile unless one is being saved already or the name is blank.
  Q_INVOKABLE void createSave(const QString& text);
  Q_INVOKABLE void save();
  // Writes the profile in memory again, as it stands, after a failed write.
  Q_INVOKABLE void retryWrite();

 signals:
  void changed();

 private:
  PlayerSaveProvider& store_;
  Subscription subscription_;
};

class StartupModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by App")
  Q_PROPERTY(bool initialized READ initialized NOTIFY changed)

 public:
  StartupModel(StartupProvider& store, QObject* parent);

  bool initialized() const;
  // Starts the start-up sequence once; later calls do nothing.
  Q_INVOKABLE void start();

 signals:
  void changed();

 private:
  StartupProvider& store_;
  Subscription subscription_;
  bool started_ = false;
};

}  // namespace morvane::app
