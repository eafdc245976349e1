#include "root_route.h"

#include <QQmlEngine>

#include <QGuiApplication>
#include <stdexcept>

#include "async/spawn.h"
#include "providers/achievements_provider.h"
#include "providers/options_provider.h"
#include "providers/player_save_provider.h"
#include "providers/startup_provider.h"
#include "providers/statistics_provider.h"
#include "services/kept_round_service.h"
#include "view_models/options_form_model.h"
#include "view_models/palette.h"
#include "view_models/profile_records_model.h"
#include "view_models/run_history_model.h"

namespace morvane::app {

namespace {
RootRoute* g_current = nullptr;

}  // namespace

RootRoute::RootRoute(QObject* parent)
    : QObject(parent),
      optionsStore_(std::make_unique<OptionsProvider>()),
      statisticsStore_(std::make_unique<StatisticsProvider>()),
      achievementsStore_(std::make_unique<AchievementsProvider>()),
      playerSaveStore_(std::make_unique<PlayerSaveProvider>()),
      startupStore_(std::make_unique<StartupProvider>()) {
  playerSaveStore_->update(*optionsStore_, *achievementsStore_, *statisticsStore_);
  startupStore_->setInitProviders({playerSaveStore_.get()});

  options_ = new OptionsModel(*optionsStore_, this);
  // Before every view-model: those that hand out colours follow it.
  palette_ = new PaletteModel(*optionsStore_, this);
  statistics_ = new StatisticsModel(*statisticsStore_, this);
  achievements_ = new AchievementsModel(*achievementsStore_, this);
  playerSave_ = new PlayerSaveModel(*playerSaveStore_, this);
  startup_ = new StartupModel(*startupStore_, this);
  // Loading the profile does not notify by itself; the start-up that ran it
  // does, and the screens that show the profile re-read it then.
  connect(startup_, &StartupModel::changed, playerSave_, &PlayerSaveModel::changed);
  dragDrop_ = new DragDropProvider(this);
  tooltip_ = new TooltipProvider(this);
  mediaQuery_ = new GameMediaQueryProvider(this);
  mediaQuery_->update(mediaQuery_->windowSize(), optionsStore_.get());
  animation_ = new GlobalAnimationProvider(this);
  audio_ = new AudioModel(this);
  env_ = new EnvironmentModel(this);
  rounds_ = new RoundFilesModel(*statisticsStore_, *achievementsStore_, *playerSaveStore_, this);
  // The kept round lives beside the profile, whose folder start-up finds.
  connect(startup_, &StartupModel::changed, rounds_, [this] {
    if (startupStore_->initialized()) rounds_->load();
  });
  g_current = this;
}

RootRoute::~RootRoute() {
  if (g_current == this) g_current = nullptr;
  // The views go first (children are deleted after this body), so the stores
  // they follow must outlive them: drop the view-models now.
  qDeleteAll(children());
  startupStore_->dispose();
  playerSaveStore_->dispose();
  achievementsStore_->dispose();
  statisticsStore_->dispose();
  optionsStore_->dispose();
}

RootRoute* RootRoute::current() { return g_current; }

RootRoute* RootRoute::create(QQmlEngine*, QJSEngine*) {
  if (!g_current) throw std::logic_error("The application root must exist before QML loads");
  QJSEngine::setObjectOwnership(g_current, QJSEngine::CppOwnership);
  return g_current;
}

void RootRoute::setWindowManager(WindowManager* windowManager) {
  optionsStore_->setWindowManager(windowManager);
}

void RootRoute::mergeRoundAndSave() {
  statisticsStore_->mergeIntoBestRoundStatistics();
  spawn(playerSaveStore_->save(), "GameOverScreen");
}

void RootRoute::exitGame() {
  // quit() ends the event loop; main() then returns 0 after releasing the sound.
  QGuiApplication::quit();
}

namespace {
template <class Model>
Model* ownedBy(Model* model) {
  // Held by its owner, never by the script that asked for it.
  QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
  return model;
}
}  // namespace

QObject* RootRoute::newStatisticsLines(QObject* owner) {
  return ownedBy(new StatisticsLinesModel(*statisticsStore_, owner));
}

QObject* RootRoute::newAchievementList(QObject* owner) {
  return ownedBy(new AchievementListModel(*achievementsStore_, owner));
}

QObject* RootRoute::newRunHistory(QObject* owner) {
  return ownedBy(new RunHistoryModel(*playerSaveStore_, owner, [this](std::string_view name) {
    return rounds_->service() && rounds_->service()->hasReplay(name);
  }));
}

QObject* RootRoute::newOptionsForm(QObject* owner) {
  auto* form = new OptionsFormModel(*optionsStore_, *playerSaveStore_, owner);
  // "Auto" is offered on desktops only, and the platform can be told late.
  connect(env_, &EnvironmentModel::changed, form, &OptionsFormModel::refreshChoices);
  return ownedBy(form);
}

}  // namespace morvane::app
