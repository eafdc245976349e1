/*
 * Fills the bars of the game screen from the round's state. The slot bar, turn bar and turn queue
 * share one pattern: the constructor connects the feed's signal to sync() and calls it once, and
 * sync() reads the state afresh and hands a whole list of rows to a keyed list. Single values such
 * as a price or a title are kept in fields, and changed goes out when one of them differs. The
 * pawn notes work the other way round: a reaction adds a note, and a timer started with it takes
 * the oldest one off again.
 */
#include "view_models/round_bars_model.h"

#include "async/spawn.h"
#include "data/turns/turn_data.h"
#include "game_headers.h"
#include "ports/playback_scheduler.h"
#include "ports/scheduler.h"
#include "providers/drag_drop_provider.h"
#include "services/game_event_resolver_service.h"
#include "view_models/content_models.h"
#include "view_models/game_focus_provider.h"
#include "view_models/game_screen_state.h"
#include "view_models/palette.h"
#include "view_models/round_context.h"
#include "view_models/round_reactions.h"

// After game_headers.h, which reads the core's headers past Qt's `slots`.
#include "data/turns/turn_outlook.h"

// The shop's `slots` member meets Qt's macro of that name; this file declares
// no Qt slots.
#undef slots

namespace morvane::app {

// ---- shop and inventory

SlotBarModel::SlotBarModel(Kind kind, const RoundContext& round, GameScreenState& screen,
                           QObject* parent)
    : QObject(parent),
      kind_(kind),
      round_(round),
      screen_(screen),
      slots_(new KeyedListModel(RowsOf<SlotPlaceRow>{}, this)) {
  // The feed is silent while a skipped stretch plays, but the selection and the drag report
  // through their own stores, so sync() can run then too. It must therefore cope with being called
  // at any point of the round.
  connect(&round.feed, &RoundFeed::changed, this, &SlotBarModel::sync);
  connect(&round.focus, &GameFocusProvider::changed, this, &SlotBarModel::sync);
  // Without a drag store draggedPiece() gives null, and no place is ever marked droppable.
  if (round.drag) connect(round.drag, &DragDropProvider::changed, this, &SlotBarModel::sync);
  sync();
}

QString SlotBarModel::label() const {
  // A new shop reads level 1, a new inventory level 0.
  return kind_ == Kind::Shop ? QStringLiteral("Shop (Lv. %1)").arg(level_ + 1)
                             : QStringLiteral("Inventory (Lv. %1)").arg(level_);
}

int SlotBarModel::rerollPrice() const { return Shop::kRerollPrice; }

// Each place gets a row, locked or empty ones too, so the bar keeps its length and a row's key is
// the place's number, whatever lies in it.
void SlotBarModel::sync() {
  const GameProvider& game = round_.game;
  const GameState& state = game.gameState();
  const bool shop = kind_ == Kind::Shop;
  const int level = shop ? state.shop.level : state.inventory.level;
  const int count = shop ? state.shop.count : state.inventory.count;
  const bool showUpgrade = shop ? !state.shop.maxLevel() : !state.inventory.maxLevel();
  const int price = shop ? state.shop.upgradePrice() : state.inventory.upgradePrice();
  PieceModel* selected = shop ? screen_.selectedShopPiece() : screen_.selectedInventoryPiece();
  // Only the inventory takes drops, so the shop leaves this null.
  PieceModel* dragged = shop ? nullptr : round_.draggedPiece();

  QList<SlotPlaceRow> rows;
  const int places = shop ? int(Shop::kSlots) : int(Inventory::kSlots);
  for (int i = 0; i < places; ++i) {
    PiecePtr piece = shop ? PiecePtr(state.shop.slots[std::size_t(i)])
                          : PiecePtr(state.inventory.slots[std::size_t(i)]);
    // Places count from 0: with a count of 3, places 0 to 2 are open and 3 onwards are locked.
    const bool locked = i >= count;
    // Clearing the piece also leaves canBuy and selected false on a locked place, since both ask
    // for a model.
    if (locked) piece = nullptr;
    PieceModel* model = round_.pieces.get(piece);
    const bool canBuy = shop && model && game.canBuyPiece(i);
    const bool droppable =
        !shop && !locked && dragged && game.canAddPieceToInventory(i, dragged->piece());
    // An empty place and an absent selection are both null and would compare equal, so selected
    // asks for a model first.
    rows.append({.key = QString::number(i),
                 .slot = i,
                 .piece = model,
                 .locked = locked,
                 .canBuy = canBuy,
                 .selected = model && model == selected,
                 .droppable = droppable});
  }
  slots_->setRows(rows);

  // The signal covers the label, the upgrade button and its price. The rows are outside this
  // check: a piece may be bought or selected while the level and the price stay the same.
  if (level != level_ || showUpgrade != showUpgrade_ || price != upgradePrice_) {
    level_ = level;
    showUpgrade_ = showUpgrade;
    upgradePrice_ = price;
    emit changed();
  }
}

// ---- turn bar

TurnBarModel::TurnBarModel(const RoundContext& round, QObject* parent)
    : QObject(parent), round_(round), chips_(new KeyedListModel(RowsOf<TurnChipRow>{}, this)) {
  connect(&round.feed, &RoundFeed::changed, this, &TurnBarModel::sync);
  // The chips wear the palette's colours: a new one draws them again.
  PaletteModel::onChange(this, [this] {
    // sync() builds the chips only when the index differs from the one held, so the held one is
    // spoiled first. Without this the old colours would stay until the next turn.
    turnIndex_ = -1;
    sync();
  });
  sync();
}

namespace {
// The turn's runtime type decides, the first match wins, and a turn that matches none of the three
// is Simple.
TurnBarModel::TurnKind kindOf(const TurnData& turn) {
  if (dynamic_cast<const WaveTurnData*>(&turn)) return TurnBarModel::TurnKind::Wave;
  if (dynamic_cast<const BossTurnData*>(&turn)) return TurnBarModel::TurnKind::Boss;
  if (dynamic_cast<const FinalTurnData*>(&turn)) return TurnBarModel::TurnKind::Final;
  return TurnBarModel::TurnKind::Simple;
}

// "2nd", "3rd", "11th", "22nd".
QString ordinal(int n) {
  // tens holds the last two digits, not one: 112 gives 12 and so "112th" although it ends in 2,
  // while 122 gives 22 and falls through to "122nd".
  const int tens = n % 100, ones = n % 10;
  const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                       : ones == 1                ? "st"
                       : ones == 2                ? "nd"
                       : ones == 3                ? "rd"
                                                  : "th";
  return QString::number(n) + QLatin1String(suffix);
}

// A finalTry of 0 means the final turn has not come. The first try goes without a number, so
// counting starts with "Final turn, 2nd try".
QString titleOf(const TurnOutlook& o) {
  if (o.finalTry == 0) return QStringLiteral("Turn %1").arg(o.turnsEnded);
  // The bar's title has the room of a few words; the line under it names
  // the boss to slay.
  if (o.finalTry == 1) return QStringLiteral("Final turn");
  return QStringLiteral("Final turn, %1 try").arg(ordinal(o.finalTry));
}

// A boss on the board takes the whole line. Otherwise the wave and the boss ahead each add a part
// if they are known: 2 and 9 turns give "Wave in 2 turns · Boss in 9", one alone has no dot, and
// neither gives an empty line.
QString outlookOf(const TurnOutlook& o) {
  const QString boss = QString::fromStdString(o.bossName);
  if (o.boss) {
    return QStringLiteral("Slay the %1: %2/%3 hit points")
        .arg(boss)
        .arg(o.boss->hp)
        .arg(o.boss->maxHp);
  }
  QStringList parts;
  if (o.turnsToWave) {
    const int n = *o.turnsToWave;
    parts << (n == 0   ? QStringLiteral("Wave this turn")
              : n == 1 ? QStringLiteral("Wave next turn")
                       : QStringLiteral("Wave in %1 turns").arg(n));
  }
  if (o.turnsToBoss) {
    const int n = *o.turnsToBoss;
    parts << (n == 0   ? QStringLiteral("Boss wave this turn")
              : n == 1 ? QStringLiteral("Boss wave next turn")
                       : QStringLiteral("Boss in %1").arg(n));
  }
  return parts.join(QStringLiteral(" \u00B7 "));
}
}  // namespace

// Works in two stages: the texts are compared on every call, the chips are built again only when
// the turn index has moved.
void TurnBarModel::sync() {
  const GameState& state = round_.game.gameState();
  const int index = state.turnIndex;
  // The size is cast before 1 is taken off, so an empty schedule gives -1 rather than a huge
  // unsigned number.
  const int last = static_cast<int>(state.turns.size()) - 1;
  const QString warning =
      round_.game.kingBoxedIn() ? QString::fromUtf8(GameProvider::kBoxedInWarning) : QString();
  // The boss's health and the final turn's tries change with the index held.
  const TurnOutlook outlook = turnOutlook(state);
  const QString title = titleOf(outlook), ahead = outlookOf(outlook);
  if (warning != warning_ || title != turnText_ || ahead != outlook_) {
    warning_ = warning;
    turnText_ = title;
    outlook_ = ahead;
    // When the index has moved too, the emit at the end of the method announces these texts along
    // with the chips, so one sync() sends one signal.
    if (index == turnIndex_) emit changed();
  }
  if (index == turnIndex_) return;
  turnIndex_ = index;
  // Past the end of the schedule there is no current turn, and the loop below adds nothing either,
  // so the bar has no chips.
  hasCurrent_ = index <= last;

  QList<TurnChipRow> rows;
  // Reads the schedule without a range check; both uses below keep i at or under last.
  auto add = [&](int i, bool current) {
    const TurnData& turn = *state.turns[std::size_t(i)];
    const auto points = wavePointsOf(turn);
    rows.append({.key = QString::number(i),
                 .index = i,
                 .isCurrent = current,
                 .kind = static_cast<int>(kindOf(turn)),
                 .name = QString::fromStdString(turn.name),
                 .color = colorText(palette::content(turn.color)),
                 .description = spansToList(turn.description),
                 .expandsBoard = turn.expandsBoard,
                 .wavePoints = points ? *points : -1});
  };
  if (hasCurrent_) add(index, true);
  // At index 4 with a last turn of 6 the bound is min(7, 6), so turns 5 and 6 follow the current
  // one.
  for (int i = index + 1; i <= std::min(index + 3, last); ++i) add(i, false);
  chips_->setRows(rows);
  emit changed();
}

// ---- turn queue

TurnQueueModel::TurnQueueModel(const RoundContext& round, QObject* parent)
    : KeyedListModel(RowsOf<QueueEntryRow>{}, parent), round_(round) {
  connect(&round.feed, &RoundFeed::changed, this, &TurnQueueModel::sync);
  connect(&round.focus, &GameFocusProvider::changed, this, &TurnQueueModel::sync);
  sync();
}

// Rows follow turnOrder, but each is keyed by its piece's id, so a piece that moves in the order
// keeps its key.
void TurnQueueModel::sync() {
  const auto selected = round_.focus.selectedPiece();
  const auto focused = round_.focus.focusedPiece();
  QList<QueueEntryRow> rows;
  for (const auto& piece : round_.game.gameState().turnOrder) {
    // The id is read straight from the model, so a piece in the order must have one in the
    // registry.
    PieceModel* model = round_.pieces.get(piece);
    rows.append({.key = model->id(),
                 .piece = model,
                 .selected = samePiece(selected, piece),
                 .focused = samePiece(focused, piece),
                 .isStatic = piece->data->isStatic});
  }
  setRows(rows);
}

// ---- pawn change notes

PawnsChangesModel::PawnsChangesModel(QObject* parent)
    : KeyedListModel(RowsOf<PawnsChangeRow>{}, parent) {}

// A note's timer can outlast the model; popLater() reads this flag before it touches the pointer.
PawnsChangesModel::~PawnsChangesModel() { *alive_ = false; }

// The old connection is cut before the new one is made, so notes come from one source at a time.
// Null is allowed and just stops new notes; those already shown run out their time.
void PawnsChangesModel::setReactions(RoundReactions* reactions) {
  if (reactions == reactions_) return;
  QObject::disconnect(connection_);
  reactions_ = reactions;
  if (reactions) {
    connection_ =
        connect(reactions, &RoundReactions::pawnsChange, this, &PawnsChangesModel::addPawnsChange);
  }
  emit reactionsChanged();
}

QString PawnsChangesModel::incomeText() {
  return QStringLiteral("+%1 / turn").arg(GameEventResolverService::kTurnIncome);
}

QColor PawnsChangesModel::pawnsColor(int value) {
  return QColor::fromRgba(palette::content(value >= 1   ? palette::kPawns
                                           : value == 0 ? palette::kInert
                                                        : palette::kPawnsOwed));
}

void PawnsChangesModel::publish() {
  QList<PawnsChangeRow> rows;
  // Oldest at the top, newest at the bottom.
  for (auto it = pending_.crbegin(); it != pending_.crend(); ++it) {
    // The serial is the key because amounts repeat: two gains of 3 are two notes.
    rows.append(
        {.key = QString::number(it->first), .amount = it->second, .color = pawnsColor(it->second)});
  }
  setRows(rows);
}

namespace {
// The coroutine holds the flag weakly, so a waiting note does not keep it alive, and the model
// pointer is used only after the flag has been checked.
Task<void> popLater(std::weak_ptr<bool> alive, PawnsChangesModel* model) {
  // A note is there to be read, so it stays its second at every playback
  // speed, though the round's handling of the change is what adds it.
  co_await SleepAwaiter{platformScheduler(), PawnsChangesModel::kNoteLifetimeMs};
  // A note whose view went away in the meantime is not shown.
  if (auto still = alive.lock(); still && *still) model->popPawnsChange();
}
}  // namespace

// Each note starts its own timer and all wait equally long, so the oldest note is the one that is
// due when a timer ends.
void PawnsChangesModel::addPawnsChange(int amount) {
  pending_.prepend({++serial_, amount});
  publish();
  spawn(popLater(alive_, this), "CurrencyBar");
}

void PawnsChangesModel::popPawnsChange() {
  // This can also be called from QML, so the list may already be empty when a timer gets here.
  if (pending_.isEmpty()) return;
  pending_.removeLast();
  publish();
}

}  // namespace morvane::app
