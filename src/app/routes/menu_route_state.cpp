#include "routes/menu_route_state.h"

#include "async/spawn.h"
#include "providers/menu_provider.h"
#include "providers/player_save_provider.h"
#include "providers/startup_provider.h"
#include "root_route.h"
#include "routes/page_keys.h"
#include "utils/logger.h"
#include "view_models/round_seed.h"

namespace morvane::app {

namespace {

struct MenuEntry {
  MenuOption screen;
  const char* label;
};

constexpr MenuEntry kMenuEntries[] = {
    {MenuOption::game, "New Round"},
    {MenuOption::catalog, "Catalog"},
    {MenuOption::achievements, "Achievements"},
    {MenuOption::statistics, "Statistics"},
    {MenuOption::options, "Options"},
    {MenuOption::credits, "Credits"},
    {MenuOption::help, "Help"},
};

}  // namespace

MenuRouteState::MenuRouteState(QObject* parent)
    : QObject(parent),
      menu_(std::make_unique<MenuProvider>()),
      screens_(new KeyedListModel(RowsOf<MenuScreenRow>{}, this)) {
  QList<MenuScreenRow> rows;
  for (const MenuEntry& entry : kMenuEntries) {
    rows.append({.key = QString::fromUtf8(valueName(entry.screen).data()),
                 .label = QString::fromUtf8(entry.label),
                 .takesSeed = entry.screen == MenuOption::game});
  }
  screens_->setRows(rows);
  auto notify = [this] { emit changed(); };
  menuSubscription_ = menu_->listen(notify);
  if (RootRoute* root = RootRoute::current()) {
    startupSubscription_ = root->startupStore().listen(notify);
    saveSubscription_ = root->playerSaveStore().listen(notify);
  }
}

MenuRouteState::~MenuRouteState() { menu_->dispose(); }

QString MenuRouteState::screen() const {
  return QString::fromUtf8(valueName(menu_->screen()).data());
}

QStringList MenuRouteState::pages() const {
  QStringList pages{PageKeys::menu()};
  if (menu_->screen() != MenuOption::menu) pages.append(screen());
  RootRoute* root = RootRoute::current();
  if (!root) return pages;
  const PlayerSaveProvider& save = root->playerSaveStore();
  if (!save.playerSave()) {
    pages.append(PageKeys::intro());
    if (save.isSaving()) pages.append(PageKeys::saving());
  }
  if (!root->startupStore().initialized()) pages.append(PageKeys::loading());
  return pages;
}

QString MenuRouteState::titleOf(const QString& key) const {
  const int row = screens_->indexOfKey(key);
  return row < 0 ? QString() : screens_->rows<MenuScreenRow>()[row].label;
}

void MenuRouteState::setSeedText(const QString& text) {
  if (text == seedText_) return;
  seedText_ = text;
  emit seedChanged();
}

QString MenuRouteState::seedError() const { return parseRoundSeed(seedText_).error; }

void MenuRouteState::setScreen(const QString& screen) {
  const auto option = menuOptionFromName(screen.toStdString());
  if (!option) {
    Logger::log("Unknown screen " + screen.toStdString(), *this);
    return;
  }
  if (*option == MenuOption::game) {
    const RoundSeedText seed = parseRoundSeed(seedText_);
    if (!seed.valid()) {
      Logger::log("No round: " + seed.error.toStdString(), "MenuRouteState");
      emit seedRefused();
      return;
    }
    // Told before the screen changes: the round's page reads the seed when it
    // is made.
    roundSeed_ = seed.seed.value_or(-1);
    emit changed();
  }
  menu_->setScreen(*option);
}

void MenuRouteState::back() {
  if (menu_->screen() != MenuOption::menu) menu_->setScreen(MenuOption::menu);
}

}  // namespace morvane::app
