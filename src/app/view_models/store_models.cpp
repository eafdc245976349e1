/*
 * Adapts the application-wide stores to QML. Getters read the store afresh on each call and
 * convert its values to Qt types, so the models keep no copy that could go stale. Any notification
 * from a store becomes the model's one `changed` signal, on which QML bindings read the properties
 * again. Requests go the other way, most of them as spawned tasks, so a caller should not expect
 * the result to be in place when the call returns. Stores are held by reference and must outlive
 * their models.
 */
#include "view_models/store_models.h"

#include "async/spawn.h"
#include "models/achievement.h"
#include "models/achievement_data.h"
#include "models/achievements.h"
#include "models/statistics.h"
#include "providers/achievements_provider.h"
#include "providers/options_provider.h"
#include "providers/player_save_provider.h"
#include "providers/startup_provider.h"
#include "providers/statistics_provider.h"
#include "view_models/content_models.h"

namespace morvane::app {

namespace {

// The listener captures the bare model pointer, so each model keeps the returned subscription as a
// member, tying the listening to its own life.
template <class Model, class Store>
Subscription follow(Model* model, Store& store) {
  return store.listen([model] { emit model->changed(); });
}

}  // namespace

// ---- options

OptionsModel::OptionsModel(OptionsProvider& store, QObject* parent)
    : QObject(parent), store_(store), subscription_(follow(this, store)) {}

QString OptionsModel::windowMode() const {
  return QString::fromUtf8(windowModeName(store_.options().windowMode));
}
// No stored ratio reads as 0, because the property is a plain double; updateOptions turns 0 back
// into no ratio.
double OptionsModel::aspectRatio() const { return store_.options().aspectRatio.value_or(0.0); }
double OptionsModel::uiScaling() const { return store_.options().uiScaling; }
double OptionsModel::masterVolume() const { return store_.options().masterVolume; }
double OptionsModel::effectsVolume() const { return store_.options().effectsVolume; }
double OptionsModel::musicVolume() const { return store_.options().musicVolume; }
bool OptionsModel::screenTransitions() const { return store_.options().screenTransitions; }

void OptionsModel::updateOptions(const QVariantMap& changes) {
  // Only the keys present in the map are set here. With {"musicVolume": 0.5} just the music volume
  // is filled in, and copyWith takes the rest from the current options.
  Options::Changes c;
  if (auto it = changes.find(QStringLiteral("windowMode")); it != changes.end()) {
    // A name that matches no window mode is dropped, which leaves the mode as it is while the
    // other changes still apply.
    if (auto mode = windowModeFromName(it->toString().toStdString())) c.windowMode = *mode;
  }
  if (auto it = changes.find(QStringLiteral("aspectRatio")); it != changes.end()) {
    const double ratio = it->toDouble();
    c.aspectRatio = ratio > 0 ? std::optional<double>(ratio) : std::nullopt;
  }
  if (auto it = changes.find(QStringLiteral("uiScaling")); it != changes.end())
    c.uiScaling = it->toDouble();
  if (auto it = changes.find(QStringLiteral("masterVolume")); it != changes.end()) {
    c.masterVolume = it->toDouble();
  }
  if (auto it = changes.find(QStringLiteral("effectsVolume")); it != changes.end()) {
    c.effectsVolume = it->toDouble();
  }
  if (auto it = changes.find(QStringLiteral("musicVolume")); it != changes.end()) {
    c.musicVolume = it->toDouble();
  }
  if (auto it = changes.find(QStringLiteral("screenTransitions")); it != changes.end()) {
    c.screenTransitions = it->toBool();
  }
  // The current options are read at this point, so the changes are laid over whatever the store
  // holds now.
  spawn(store_.updateOptions(store_.options().copyWith(c)), "OptionsProvider");
}

// ---- statistics

QVariantMap statisticsToMap(const Statistics& s) {
  // Names become the map's keys, and a QVariantMap sorts by key, so any order the counts had is
  // not carried over.
  auto usage = [](const UsageCounts& counts) {
    QVariantMap map;
    for (const auto& [name, count] : counts) {
      map.insert(QString::fromStdString(name), static_cast<qlonglong>(count));
    }
    return map;
  };
  return {
      {QStringLiteral("turnsSurvived"), static_cast<qlonglong>(s.turnsSurvived)},
      {QStringLiteral("piecesKilled"), static_cast<qlonglong>(s.piecesKilled)},
      {QStringLiteral("piecesBought"), static_cast<qlonglong>(s.piecesBought)},
      {QStringLiteral("piecesLost"), static_cast<qlonglong>(s.piecesLost)},
      {QStringLiteral("damageDealt"), static_cast<qlonglong>(s.damageDealt)},
      {QStringLiteral("damageTaken"), static_cast<qlonglong>(s.damageTaken)},
      {QStringLiteral("pawnsGained"), static_cast<qlonglong>(s.pawnsGained)},
      {QStringLiteral("pawnsSpent"), static_cast<qlonglong>(s.pawnsSpent)},
      {QStringLiteral("roundsWon"), static_cast<qlonglong>(s.roundsWon)},
      {QStringLiteral("roundsPlayed"), static_cast<qlonglong>(s.roundsPlayed)},
      {QStringLiteral("pieceUsage"), usage(s.pieceUsage)},
      {QStringLiteral("effectUsage"), usage(s.effectUsage)},
  };
}

StatisticsModel::StatisticsModel(StatisticsProvider& store, QObject* parent)
    : QObject(parent), store_(store), subscription_(follow(this, store)) {}

// Each call builds a new map, a snapshot that does not follow later counting; views get new
// numbers by reading the property again on `changed`.
QVariantMap StatisticsModel::round() const { return statisticsToMap(*store_.roundStatistics()); }
QVariantMap StatisticsModel::bestRound() const {
  return statisticsToMap(*store_.bestRoundStatistics());
}
QVariantMap StatisticsModel::cumulative() const {
  return statisticsToMap(*store_.cumulativeStatistics());
}

// ---- achievements

AchievementsModel::AchievementsModel(AchievementsProvider& store, QObject* parent)
    : QObject(parent), store_(store), subscription_(follow(this, store)) {}

namespace {
// The description goes out twice: as spans for text that is drawn with its styling, and as plain
// text for places that can only show a string.
QVariantMap achievementToMap(const Achievement& a) {
  return {
      {QStringLiteral("title"), QString::fromStdString(a.data->title)},
      {QStringLiteral("label"), QString::fromStdString(a.data->label)},
      {QStringLiteral("description"), spansToList(a.data->description)},
      {QStringLiteral("descriptionText"), spansToPlainText(a.data->description)},
      {QStringLiteral("goal"), static_cast<qlonglong>(a.data->goal)},
      {QStringLiteral("progress"), static_cast<qlonglong>(a.progress)},
      {QStringLiteral("isComplete"), a.isComplete()},
      {QStringLiteral("isNew"), a.isNew},
      {QStringLiteral("icon"), glyphToMap(a.data->buildGraphic().icon)},
  };
}
}  // namespace

QVariantList AchievementsModel::achievements() const {
  QVariantList list;
  for (const Achievement& a : store_.achievements().achievements) list.append(achievementToMap(a));
  return list;
}

// Filters the same list in the same order, so an entry here has the same map as its counterpart in
// `achievements`.
QVariantList AchievementsModel::newAchievements() const {
  QVariantList list;
  for (const Achievement& a : store_.achievements().achievements) {
    if (a.isNew) list.append(achievementToMap(a));
  }
  return list;
}

// The title serves as the key, since the maps given to QML carry no other handle; a title that
// matches nothing is ignored.
void AchievementsModel::markAchievementAsSeen(const QString& title) {
  for (const Achievement& a : store_.achievements().achievements) {
    if (QString::fromStdString(a.data->title) == title) {
      store_.markAchievementAsSeen(a);
      // Leaving at once also means the loop never goes on over a list the store may have just
      // changed.
      return;
    }
  }
}

// ---- profile

PlayerSaveModel::PlayerSaveModel(PlayerSaveProvider& store, QObject* parent)
    : QObject(parent), store_(store), subscription_(follow(this, store)) {}

bool PlayerSaveModel::initialized() const { return store_.initialized(); }
bool PlayerSaveModel::hasProfile() const { return store_.playerSave().has_value(); }
QString PlayerSaveModel::playerName() const {
  return store_.playerSave() ? QString::fromStdString(store_.playerSave()->playerName) : QString();
}
bool PlayerSaveModel::isSaving() const { return store_.isSaving(); }
// Asked separately from the path below, which is empty both when there is no unreadable save and
// when no kept path was recorded.
bool PlayerSaveModel::hasUnreadableSave() const { return store_.unreadableSave().has_value(); }
QString PlayerSaveModel::unreadableKeptAs() const {
  const auto& unreadable = store_.unreadableSave();
  return unreadable ? QString::fromStdString(unreadable->keptAs.string()) : QString();
}

QString PlayerSaveModel::writeError() const {
  const auto& error = store_.writeError();
  return error ? QString::fromStdString(*error) : QString();
}

// Both halves are needed: an error may still stand while a new write is running, and a retry must
// not be offered then.
bool PlayerSaveModel::canRetryWrite() const {
  return store_.writeError().has_value() && !store_.isSaving();
}

void PlayerSaveModel::retryWrite() {
  // Checked again here rather than left to the button, so a call that comes during a write, or
  // with no failure to mend, does nothing.
  if (canRetryWrite()) spawn(store_.save(), "PlayerSaveProvider");
}

void PlayerSaveModel::createSave(const QString& text) {
  // The name is checked on the raw text and trimmed only for the store: "  Ann " makes a profile
  // called "Ann", while "   " makes none.
  if (store_.isSaving() || !isValidName(text)) return;
  spawn(store_.createSave(profileName(text).toStdString()), "PlayerSaveProvider");
}

// Unlike retryWrite, this asks for a write whether or not an earlier one failed.
void PlayerSaveModel::save() { spawn(store_.save(), "PlayerSaveProvider"); }

// ---- start-up

StartupModel::StartupModel(StartupProvider& store, QObject* parent)
    : QObject(parent), store_(store), subscription_(follow(this, store)) {}

bool StartupModel::initialized() const { return store_.initialized(); }

void StartupModel::start() {
  if (started_) return;
  // Set before the task is spawned, so a second call is turned away even while the first sequence
  // is still running. It records that start-up was asked for; `initialized` reports the store's
  // own state.
  started_ = true;
  spawn(store_.startInitialization(), "StartupProvider");
}

}  // namespace morvane::app
