/*
 * Defines the game screen's keys in one static table and carries out what they stand for. The
 * table feeds the list model that QML binds its shortcuts from, the tooltips, and the help lines.
 * A pressed key comes back through trigger, which checks that the screen is active and then calls
 * the screen state, the combat log or a signal for the owner of the board view. Alt takes a
 * separate path, an event filter on the application, because it acts by being held.
 */
#include "view_models/game_hotkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

#include "data/pieces/king_and_boss.h"
#include "game_headers.h"
#include "models/piece_search.h"
#include "providers/game_provider.h"
#include "utils/environment.h"
#include "view_models/combat_log_model.h"
#include "view_models/game_focus_provider.h"
#include "view_models/game_screen_state.h"
#include "view_models/round_context.h"

namespace morvane::app {

// Built on first use and kept for the life of the program, which lets find hand out pointers into
// it.
const QList<GameHotkeys::Hotkey>& GameHotkeys::table() {
  static const QList<Hotkey> keys = [] {
    QList<Hotkey> list{
        {Action::BeginTurn,
         {QStringLiteral("Space")},
         QStringLiteral("Space"),
         QStringLiteral("Begin the turn")},
        {Action::RerollShop,
         {QStringLiteral("R")},
         QStringLiteral("R"),
         QStringLiteral("Reroll the shop")},
        {Action::UpgradeShop,
         {QStringLiteral("U")},
         QStringLiteral("U"),
         QStringLiteral("Upgrade the shop")},
        {Action::UpgradeInventory,
         {QStringLiteral("I")},
         QStringLiteral("I"),
         QStringLiteral("Upgrade the inventory")},
    };
    // Index i ties three things together: the action, the key i + 1 and the slot number in the
    // text. Index 0 is ShopSlot1 on key "1".
    const Action slotActions[] = {Action::ShopSlot1, Action::ShopSlot2, Action::ShopSlot3,
                                  Action::ShopSlot4, Action::ShopSlot5};
    for (int i = 0; i < 5; ++i) {
      const QString key = QString::number(i + 1);
      list.append({slotActions[i],
                   {key},
                   key,
                   QStringLiteral("Select the piece in shop slot %1").arg(key)});
    }
    list.append({
        {Action::NextPiece,
         {QStringLiteral("Tab")},
         QStringLiteral("Tab"),
         QStringLiteral("Select the next piece on the board")},
        // X11 reports Shift+Tab as Backtab, with or without the Shift.
        {Action::PreviousPiece,
         {QStringLiteral("Shift+Tab"), QStringLiteral("Shift+Backtab"), QStringLiteral("Backtab")},
         QStringLiteral("Shift+Tab"),
         QStringLiteral("Select the previous piece on the board")},
        {Action::SelectKing,
         {QStringLiteral("K")},
         QStringLiteral("K"),
         QStringLiteral("Select the king")},
        {Action::ToggleLog,
         {QStringLiteral("L")},
         QStringLiteral("L"),
         QStringLiteral("Show or hide the combat log")},
        {Action::ToggleThreats,
         {QStringLiteral("T")},
         QStringLiteral("T"),
         QStringLiteral("Show or hide the enemies' threats (or hold Alt)")},
        {Action::FitBoard,
         {QStringLiteral("C")},
         QStringLiteral("C"),
         QStringLiteral("Fit the board")},
        // Only while the game screen is on top, as every key here: no text
        // field of another page loses its arrows, and one with the focus
        // takes the keys it edits with before a shortcut does.
        {Action::ScrollLeft,
         {QStringLiteral("Left")},
         QStringLiteral("Left"),
         QStringLiteral("Scroll the board left"),
         true},
        {Action::ScrollRight,
         {QStringLiteral("Right")},
         QStringLiteral("Right"),
         QStringLiteral("Scroll the board right"),
         true},
        {Action::ScrollUp,
         {QStringLiteral("Up")},
         QStringLiteral("Up"),
         QStringLiteral("Scroll the board up"),
         true},
        {Action::ScrollDown,
         {QStringLiteral("Down")},
         QStringLiteral("Down"),
         QStringLiteral("Scroll the board down"),
         true},
        {Action::Undo,
         {QStringLiteral("Ctrl+Z")},
         QStringLiteral("Ctrl+Z"),
         QStringLiteral("Undo the last command of the planning phase")},
        {Action::Back, {}, QStringLiteral("Esc"), QStringLiteral("Pause the round")},
    });
    return list;
  }();
  return keys;
}

// Walks the table and lets the first key of a group write the line for the whole group, while the
// others write none: 21 entries become 13 lines. An action that is not named in the switch gets a
// line of its own, so a new member of a group needs a case among the silent ones.
QList<QStringList> GameHotkeys::helpLines() {
  QList<QStringList> lines;
  for (const Hotkey& key : table()) {
    switch (key.action) {
      case Action::ShopSlot1:
        lines.append({QStringLiteral("1 – 5"), QStringLiteral("Select a piece of the shop")});
        break;
      case Action::NextPiece:
        lines.append({QStringLiteral("Tab / Shift+Tab"),
                      QStringLiteral("Step through the pieces on the board")});
        break;
      case Action::ScrollLeft:
        lines.append({QStringLiteral("Arrow keys"), QStringLiteral("Scroll the board")});
        break;
      case Action::ShopSlot2:
      case Action::ShopSlot3:
      case Action::ShopSlot4:
      case Action::ShopSlot5:
      case Action::PreviousPiece:
      case Action::ScrollRight:
      case Action::ScrollUp:
      case Action::ScrollDown:
        break;
      default:
        lines.append({key.keyName, key.description});
        break;
    }
  }
  return lines;
}

GameHotkeys::GameHotkeys(const RoundContext& round, GameScreenState& screen, CombatLogModel& log,
                         QObject* parent)
    : QAbstractListModel(parent), round_(round), screen_(screen), log_(log) {
  // A key without sequences stays in the table for the help and the tooltips but gets no row, or
  // the screen would bind a key that belongs to the window.
  for (const Hotkey& key : table()) {
    if (!key.sequences.isEmpty()) bound_.append(key);
  }
  auto refresh = [this] {
    const bool now = active();
    // The feed reports many changes that leave the page on top as it was; those end here.
    if (now == active_) return;
    active_ = now;
    emit activeChanged();
  };
  connect(&round.feed, &RoundFeed::changed, this, refresh);
  active_ = active();
  // Alt is watched for the whole application: the window gets its press and
  // release whichever item has the focus.
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

GameHotkeys::~GameHotkeys() {
  // The application may already be gone at this point, in which case there is no filter left to
  // remove.
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

// Only watches: the result comes from the base class, which lets the event go on, so Alt still
// reaches whatever else uses it.
bool GameHotkeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // A held key can repeat as further presses and releases, which would make the threats
      // flicker. A press counts only while the screen is active, but a release ends the hold in
      // either case.
      if (key->key() == Qt::Key_Alt && !key->isAutoRepeat())
        setAltHeld(event->type() == QEvent::KeyPress && active());
      break;
    }
    // Alt+Tab away: the release goes to another window.
    case QEvent::ApplicationDeactivate:
    case QEvent::WindowDeactivate:
      setAltHeld(false);
      break;
    default:
      break;
  }
  return QAbstractListModel::eventFilter(watched, event);
}

void GameHotkeys::setAltHeld(bool held) {
  // One key event can pass an application filter several times, once for each object it is
  // delivered to. This check turns them into a single signal.
  if (held == altHeld_) return;
  altHeld_ = held;
  emit threatsHeldChanged(held);
}

bool GameHotkeys::active() const {
  return Environment::isDesktop() && gameScreenOnTop(round_.meta.state());
}

namespace {
// Returns null for an action the table lacks, which title and hint turn into an empty string.
const GameHotkeys::Hotkey* find(GameHotkeys::Action action) {
  for (const GameHotkeys::Hotkey& key : GameHotkeys::table()) {
    if (key.action == action) return &key;
  }
  return nullptr;
}
}  // namespace

QString GameHotkeys::title(Action action) {
  const Hotkey* key = find(action);
  return key ? key->description : QString();
}

QString GameHotkeys::hint(Action action) {
  const Hotkey* key = find(action);
  // For RerollShop this gives "Key: R".
  return key ? QStringLiteral("Key: ") + key->keyName : QString();
}

// The result tells whether the key was acted on. For the command keys that includes handing the
// command to the screen, even if it is then refused there with a reason.
bool GameHotkeys::trigger(Action action) {
  if (!active()) return false;
  GameScreenState& screen = screen_;
  // The shop's controls are out of reach while it is sunk behind the
  // inventory, that is, outside the planning phase.
  const bool shopOut = screen.canPlace();
  switch (action) {
    // The command keys go to the screen's handlers whenever their control is
    // in reach: a command refused by the controller says why there, rather
    // than the key doing nothing.
    case Action::BeginTurn:
      if (!shopOut) return false;
      screen.beginTurn();
      return true;
    case Action::RerollShop:
      if (!shopOut) return false;
      screen.rerollShop();
      return true;
    case Action::UpgradeShop:
      if (!shopOut) return false;
      screen.upgradeShop();
      return true;
    // Not tied to the shop being out: the key reaches the screen outside the planning phase too,
    // and a refusal is explained there.
    case Action::UpgradeInventory:
      screen.upgradeInventory();
      return true;
    case Action::ShopSlot1:
    case Action::ShopSlot2:
    case Action::ShopSlot3:
    case Action::ShopSlot4:
    case Action::ShopSlot5:
      if (!shopOut) return false;
      // Relies on ShopSlot1 to ShopSlot5 standing next to each other in the enum: ShopSlot3 minus
      // ShopSlot1 gives slot 2, counted from 0.
      return selectShopSlot(static_cast<int>(action) - static_cast<int>(Action::ShopSlot1));
    case Action::NextPiece:
      return stepPiece(1);
    case Action::PreviousPiece:
      return stepPiece(-1);
    case Action::SelectKing:
      return selectKing();
    case Action::ToggleLog:
      log_.toggleShown();
      return true;
    case Action::ToggleThreats:
      emit threatsToggleRequested();
      return true;
    case Action::FitBoard:
      // A view of the board, not a command: it works while a turn plays too.
      emit fitRequested();
      return true;
    case Action::ScrollLeft:
      emit scrollRequested(-1, 0);
      return true;
    case Action::ScrollRight:
      emit scrollRequested(1, 0);
      return true;
    case Action::ScrollUp:
      emit scrollRequested(0, -1);
      return true;
    case Action::ScrollDown:
      emit scrollRequested(0, 1);
      return true;
    case Action::Undo:
      // The undo itself happens with whoever receives the signal; here it is only made sure that
      // there is something to take back.
      if (!round_.game.canUndo()) return false;
      emit undoRequested();
      return true;
    case Action::Back:
      // The window's back action, which every route shares.
      return false;
  }
  // The switch has no default, so a compiler can point out an action without a case. Only a value
  // outside the enum gets here.
  return false;
}

// As a tap on the slot: a piece the player cannot pay for lets the pointer
// through, and a tap on the selected piece deselects it.
bool GameHotkeys::selectShopSlot(int slot) {
  const GameProvider& game = round_.game;
  if (!game.canBuyPiece(slot)) return false;
  // selectPiece toggles, so the same digit pressed twice selects the piece and then lets it go.
  screen_.selectPiece(game.slotPiece(Command::Bar::shop, slot));
  return true;
}

// Through the pieces in the order they act, as the queue lists them, round
// and round; from nothing (or a shop or inventory piece) to the first or the
// last.
bool GameHotkeys::stepPiece(int direction) {
  const auto& order = round_.game.gameState().turnOrder;
  if (order.empty()) return false;
  const PiecePtr selected = round_.focus.selectedPiece();
  const auto found = std::find_if(order.begin(), order.end(),
                                  [&](const BoardPiecePtr& p) { return samePiece(selected, p); });
  const auto size = static_cast<std::ptrdiff_t>(order.size());
  // Used as it stands when the selection is not in the turn order: forward starts at the first
  // piece, backward at the last.
  std::ptrdiff_t next = direction > 0 ? 0 : size - 1;
  // Adding size keeps the left side of % from going negative, which in C++ would give a negative
  // index. With 4 pieces, a step back from index 0 is (0 - 1 + 4) % 4 = 3, and a step forward from
  // index 3 is (3 + 1 + 4) % 4 = 0.
  if (found != order.end()) next = ((found - order.begin()) + direction + size) % size;
  // Chosen and not toggled: with a single piece in the order the step lands on that piece again,
  // and a toggle would deselect it.
  return screen_.choosePiece(order[static_cast<std::size_t>(next)]);
}

bool GameHotkeys::selectKing() {
  // Pressing the key again keeps the king selected. With no king on the board, or while the round
  // runs, choosePiece returns false.
  return screen_.choosePiece(firstKing(round_.game.gameState().board.pieces));
}

int GameHotkeys::rowCount(const QModelIndex& parent) const {
  // A flat list: a valid parent is a row, and rows have no children.
  return parent.isValid() ? 0 : static_cast<int>(bound_.size());
}

QVariant GameHotkeys::data(const QModelIndex& index, int role) const {
  // Rows count through bound_, not the table, so a row number and a table index need not agree.
  if (!index.isValid() || index.row() >= bound_.size()) return {};
  const Hotkey& key = bound_[index.row()];
  switch (role) {
    case ActionRole:
      // Wrapped as the enum type, so that QML can hand the value straight back to trigger.
      return QVariant::fromValue(key.action);
    case SequencesRole:
      return key.sequences;
    case KeyNameRole:
      return key.keyName;
    case DescriptionRole:
      return key.description;
    case RepeatsRole:
      return key.repeats;
    default:
      return {};
  }
}

QHash<int, QByteArray> GameHotkeys::roleNames() const {
  return {{ActionRole, "action"},
          {SequencesRole, "sequences"},
          {KeyNameRole, "keyName"},
          {DescriptionRole, "description"},
          {RepeatsRole, "repeats"}};
}

HotkeyHelpModel::HotkeyHelpModel(QObject* parent)
    : KeyedListModel(RowsOf<HotkeyLineRow>{}, parent) {
  // Without a desktop keyboard the model stays empty.
  if (!Environment::isDesktop()) return;
  QList<HotkeyLineRow> rows;
  // The key text doubles as the row's key, so two help lines with the same key text would clash.
  for (const QStringList& line : GameHotkeys::helpLines())
    rows.append({.key = line[0], .keys = line[0], .text = line[1]});
  setRows(rows);
}

}  // namespace morvane::app
