/*
 * Keeps what the menu route shows and decides how a round may be opened. A button's key enters
 * through setScreen, which changes the screen in menu_ directly or goes through openRound for a
 * round. When a kept round would be lost, openRound parks the key in confirming_ until
 * confirmNewRound or cancelNewRound answers. The page stack is computed from the stores on every
 * read, so their notifications are simply passed on as changed. A round's mode and seed are set
 * and signalled before the screen changes.
 */
#include "routes/menu_route_state.h"

#include "async/spawn.h"
#include "providers/menu_provider.h"
#include "providers/player_save_provider.h"
#include "providers/startup_provider.h"
#include "root_route.h"
#include "routes/game_route_state.h"
#include "routes/page_keys.h"
#include "utils/logger.h"
#include "view_models/round_files_model.h"
#include "view_models/round_seed.h"

namespace morvane::app {

namespace {

struct MenuEntry {
  MenuOption screen;
  const char* label;
};

// The order here is the order of the buttons; the keys come from the option names, so a label can
// change without affecting navigation.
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
  rebuildRows();
  auto notify = [this] { emit changed(); };
  menuSubscription_ = menu_->listen(notify);
  if (RootRoute* root = RootRoute::current()) {
    startupSubscription_ = root->startupStore().listen(notify);
    saveSubscription_ = root->playerSaveStore().listen(notify);
    RoundFilesModel* rounds = root->rounds();
    connect(rounds, &RoundFilesModel::changed, this, &MenuRouteState::rebuildRows);
    // A watched replay bypasses openRound, so a kept round raises no question.
    connect(rounds, &RoundFilesModel::watchRequested, this, [this] {
      // A replay watched from the run history goes back there.
      afterRound_ = menu_->screen();
      roundMode_ = static_cast<int>(GameRouteState::Mode::WatchReplay);
      roundSeed_ = -1;
      emit changed();
      menu_->setScreen(MenuOption::game);
    });
  }
}

// Builds the whole list again whenever the round files change. With a kept round at turn 12 the
// rows start Continue ("Turn 12"), New Round, Daily Round, Catalog; without one, New Round comes
// first.
void MenuRouteState::rebuildRows() {
  QList<MenuScreenRow> rows;
  RootRoute* root = RootRoute::current();
  if (root && root->rounds()->hasKept()) {
    rows.append({.key = PageKeys::continueRound(),
                 .label = QStringLiteral("Continue"),
                 .takesSeed = false,
                 .detail = QStringLiteral("Turn %1").arg(root->rounds()->keptTurn())});
  }
  for (const MenuEntry& entry : kMenuEntries) {
    rows.append({.key = QString::fromUtf8(valueName(entry.screen).data()),
                 .label = QString::fromUtf8(entry.label),
                 .takesSeed = entry.screen == MenuOption::game,
                 .detail = {}});
    if (entry.screen == MenuOption::game) {
      rows.append({.key = PageKeys::dailyRound(),
                   .label = QStringLiteral("Daily Round"),
                   .takesSeed = false,
                   .detail = {}});
    }
  }
  screens_->setRows(rows);
}

// Defined here because destroying menu_ needs the complete MenuProvider type, which the header
// only declares.
MenuRouteState::~MenuRouteState() { menu_->dispose(); }

QString MenuRouteState::screen() const {
  return QString::fromUtf8(valueName(menu_->screen()).data());
}

// With options chosen, no profile yet and a save under way, this gives menu, options, intro,
// saving. Without a root route the stack ends after the chosen screen.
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
  if (!confirming_.isEmpty()) pages.append(PageKeys::confirmNewRound());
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
  if (screen == PageKeys::continueRound() || screen == PageKeys::dailyRound()) {
    openRound(screen);
    return;
  }
  const auto option = menuOptionFromName(screen.toStdString());
  if (!option) {
    Logger::log("Unknown screen " + screen.toStdString(), *this);
    return;
  }
  // The seed is checked before openRound, which would otherwise turn unreadable text into -1 and
  // start an unpredictable round.
  if (*option == MenuOption::game) {
    const RoundSeedText seed = parseRoundSeed(seedText_);
    if (!seed.valid()) {
      Logger::log("No round: " + seed.error.toStdString(), "MenuRouteState");
      emit seedRefused();
      return;
    }
    openRound(screen);
    return;
  }
  menu_->setScreen(*option);
}

// A first call with a kept round may stop at the question; confirmNewRound calls again with the
// same key, which then matches confirming_ and passes.
void MenuRouteState::openRound(const QString& key) {
  using Mode = GameRouteState::Mode;
  RootRoute* root = RootRoute::current();
  const bool kept = root && root->rounds()->hasKept();
  // A new round while one is kept abandons it: the player is asked first.
  if (key != PageKeys::continueRound() && kept && confirming_ != key) {
    confirming_ = key;
    emit changed();
    return;
  }
  confirming_.clear();
  Mode mode = Mode::NewRound;
  // Cleared for each round, so a seed typed for an earlier one never reaches a continued or daily
  // round.
  roundSeed_ = -1;
  if (key == PageKeys::continueRound()) {
    if (!kept) return;
    mode = Mode::ContinueRound;
  } else if (key == PageKeys::dailyRound()) {
    mode = Mode::DailyRound;
  } else {
    roundSeed_ = parseRoundSeed(seedText_).seed.value_or(-1);
  }
  // Told before the screen changes: the round's page reads them when it is made.
  roundMode_ = static_cast<int>(mode);
  emit changed();
  menu_->setScreen(MenuOption::game);
}

QString MenuRouteState::confirmText() const {
  RootRoute* root = RootRoute::current();
  if (confirming_.isEmpty() || !root) return {};
  return QStringLiteral(
             "Your round at turn %1 is kept. Starting a new round abandons it: it counts as "
             "abandoned in your statistics and run history.")
      .arg(root->rounds()->keptTurn());
}

void MenuRouteState::confirmNewRound() {
  if (confirming_.isEmpty()) return;
  // The copy matters: openRound takes its key by reference and clears confirming_ before comparing
  // it. Passed directly, "daily" would become empty there and open an ordinary new round.
  const QString key = confirming_;
  if (RootRoute* root = RootRoute::current()) root->rounds()->abandonKept();
  openRound(key);
}

void MenuRouteState::cancelNewRound() {
  if (confirming_.isEmpty()) return;
  confirming_.clear();
  emit changed();
}

// The return screen serves once: it is reset before the switch, so after a replay watched from
// statistics the next ordinary round leads back to the menu.
void MenuRouteState::leaveRound() {
  const MenuOption back = afterRound_;
  afterRound_ = MenuOption::menu;
  menu_->setScreen(back);
}

// An open question is closed first and the screen stays; it takes another request to leave the
// screen.
void MenuRouteState::back() {
  if (!confirming_.isEmpty()) {
    cancelNewRound();
    return;
  }
  if (menu_->screen() != MenuOption::menu) menu_->setScreen(MenuOption::menu);
}

}  // namespace morvane::app
