#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <memory>

#include "providers/drag_drop_provider.h"
#include "providers/game_media_query_provider.h"
#include "providers/global_animation_provider.h"
#include "providers/tooltip_provider.h"
#include "view_models/audio_model.h"
#include "view_models/round_files_model.h"
#include "view_models/store_models.h"

namespace morvane {
class AchievementsProvider;
class OptionsProvider;
class PlayerSaveProvider;
class StartupProvider;
class StatisticsProvider;
class WindowManager;
}  // namespace morvane

namespace morvane::app {

class PaletteModel;

// The application-wide stores, made once in a fixed order (each may use the
// ones before it) and kept across route changes; QML reaches them as `App`.
// The program makes one before loading any QML, after installing the ports.
class RootRoute : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(App)
  QML_SINGLETON
  Q_PROPERTY(OptionsModel* options READ options CONSTANT)
  Q_PROPERTY(StatisticsModel* statistics READ statistics CONSTANT)
  Q_PROPERTY(AchievementsModel* achievements READ achievements CONSTANT)
  Q_PROPERTY(PlayerSaveModel* playerSave READ playerSave CONSTANT)
  Q_PROPERTY(StartupModel* startup READ startup CONSTANT)
  Q_PROPERTY(DragDropProvider* dragDrop READ dragDrop CONSTANT)
  Q_PROPERTY(TooltipProvider* tooltip READ tooltip CONSTANT)
  Q_PROPERTY(GameMediaQueryProvider* mediaQuery READ mediaQuery CONSTANT)
  Q_PROPERTY(GlobalAnimationProvider* animation READ animation CONSTANT)
  Q_PROPERTY(AudioModel* audio READ audio CONSTANT)
  Q_PROPERTY(EnvironmentModel* env READ env CONSTANT)
  // The kept round, the replays and today's daily round.
  Q_PROPERTY(RoundFilesModel* rounds READ rounds CONSTANT)

 public:
  // Takes a parent on purpose: a default-constructible singleton would be
  // made anew by the QML engine instead of being looked up with create().
  explicit RootRoute(QObject* parent);
  ~RootRoute() override;

  // The one made by the program (or the test); QML's `App`.
  static RootRoute* current();
  static RootRoute* create(QQmlEngine*, QJSEngine*);

  // The profile screens' models over the application's stores, each owned by
  // `owner`, the view that shows it: the screens are given their models
  // rather than the models looking for the stores. (Typed as objects: QML
  // takes an object of a module type from a singleton's call only so.)
  Q_INVOKABLE QObject* newStatisticsLines(QObject* owner);
  Q_INVOKABLE QObject* newAchievementList(QObject* owner);
  Q_INVOKABLE QObject* newRunHistory(QObject* owner);
  Q_INVOKABLE QObject* newOptionsForm(QObject* owner);

  // The window the options fit; none until the window exists.
  void setWindowManager(WindowManager* windowManager);

  OptionsProvider& optionsStore() { return *optionsStore_; }
  StatisticsProvider& statisticsStore() { return *statisticsStore_; }
  AchievementsProvider& achievementsStore() { return *achievementsStore_; }
  PlayerSaveProvider& playerSaveStore() { return *playerSaveStore_; }
  StartupProvider& startupStore() { return *startupStore_; }

  OptionsModel* options() const { return options_; }
  // The colours of every screen, following the options (QML's `Colors`).
  PaletteModel* palette() const { return palette_; }
  StatisticsModel* statistics() const { return statistics_; }
  AchievementsModel* achievements() const { return achievements_; }
  PlayerSaveModel* playerSave() const { return playerSave_; }
  StartupModel* startup() const { return startup_; }
  DragDropProvider* dragDrop() const { return dragDrop_; }
  TooltipProvider* tooltip() const { return tooltip_; }
  GameMediaQueryProvider* mediaQuery() const { return mediaQuery_; }
  GlobalAnimationProvider* animation() const { return animation_; }
  AudioModel* audio() const { return audio_; }
  EnvironmentModel* env() const { return env_; }
  RoundFilesModel* rounds() const { return rounds_; }

  // The game-over page's "Continue": merges the round into the best round,
  // then saves the profile; the page is left before either finishes.
  Q_INVOKABLE void mergeRoundAndSave();
  // Asks the platform to close the application; the process then exits with 0.
  Q_INVOKABLE void exitGame();

 private:
  std::unique_ptr<OptionsProvider> optionsStore_;
  std::unique_ptr<StatisticsProvider> statisticsStore_;
  std::unique_ptr<AchievementsProvider> achievementsStore_;
  std::unique_ptr<PlayerSaveProvider> playerSaveStore_;
  std::unique_ptr<StartupProvider> startupStore_;

  OptionsModel* options_;
  PaletteModel* palette_;
  StatisticsModel* statistics_;
  AchievementsModel* achievements_;
  PlayerSaveModel* playerSave_;
  StartupModel* startup_;
  DragDropProvider* dragDrop_;
  TooltipProvider* tooltip_;
  GameMediaQueryProvider* mediaQuery_;
  GlobalAnimationProvider* animation_;
  AudioModel* audio_;
  EnvironmentModel* env_;
  RoundFilesModel* rounds_;
};

}  // namespace morvane::app
