// The game screen's keys and the combat log without QML, over a real round on
// the virtual clock: each key against its control's check, the order Tab
// steps in, and the log's lines, turns, bound and selection.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "async/spawn.h"
#include "data/pieces/enemy_pieces/enemy_pieces.h"
#include "data/pieces/player_pieces/player_pieces.h"
#include "game_headers.h"
#include "models/piece_search.h"
#include "ports/platform.h"
#include "ports/scheduler.h"
#include "ports/virtual_scheduler.h"
#include "root_route.h"
#include "round_fixture.h"
#include "routes/game_route_state.h"
#include "services/game_event_handler_service.h"
#include "utils/environment.h"
#include "utils/logger.h"
#include "view_models/combat_log_model.h"
#include "view_models/game_focus_provider.h"
#include "view_models/game_hotkeys.h"
#include "view_models/game_screen_state.h"

#pragma push_macro("slots")
#undef slots

using namespace morvane;
using namespace morvane::app;
using Action = GameHotkeys::Action;

namespace {

class PhonePlatform final : public Platform {
 public:
  PlatformKind kind() const override { return PlatformKind::Android; }
};

}  // namespace

class GameLogTest : public QObject, protected RoundFixture {
  Q_OBJECT

 private:
  GameHotkeys& keys() { return *round_->hotkeys(); }
  CombatLogModel& log() { return *round_->log(); }

  // Pawns as if earned; the screen reads them again.
  void setPawns(int pawns) {
    state().pawns = pawns;
    game().updatePieceMoves();
    scheduler_.run();
  }
  void untilActing() {
    QVERIFY(scheduler_.runUntil([&] { return state().actingPiece != nullptr; }));
  }
  QStringList texts() const {
    QStringList lines;
    for (int i = 0; i < round_->log()->count(); ++i) lines.append(round_->log()->at(i).text);
    return lines;
  }
  int rowOf(const QString& text) const { return static_cast<int>(texts().indexOf(text)); }

 private Q_SLOTS:
  void initTestCase() { setUpRoot(); }

  void init() { startKnownRound(); }

  void cleanup() {
    round_.reset();
    Environment::setPlatform(nullptr);
    scheduler_.run();
  }

  void cleanupTestCase() { tearDownRoot(); }

  // Each key runs its control's handler exactly when the control would take
  // a press: with the pawns to pay, and for the shop's controls only while
  // the shop is out.
  void keysFollowTheirControls() {
    // What a round looks like before and after a key.
    struct Look {
      QStringList shop;
      int shopLevel;
      int inventoryLevel;
      int pawns;
      int selectedSlot;
    };
    auto look = [&] {
      Look l{{}, state().shop.level, state().inventory.level, state().pawns, -1};
      for (const auto& piece : state().shop.slots)
        l.shop.append(piece ? QString::fromStdString(piece->idText()) : QString());
      if (PieceModel* selected = screen().selectedPiece()) l.selectedSlot = selected->slot();
      return l;
    };
    struct Case {
      const char* name;
      Action action;
      int pawns;
      bool done;
      std::function<bool(const Look&, const Look&)> did;
    };
    const Case cases[] = {
        {"R", Action::RerollShop, 3, true,
         [](const Look& a, const Look& b) { return a.shop != b.shop && b.pawns == a.pawns - 3; }},
        {"U", Action::UpgradeShop, 3, true,
         [](const Look& a, const Look& b) { return b.shopLevel == a.shopLevel + 1; }},
        {"I", Action::UpgradeInventory, 3, true,
         [](const Look& a, const Look& b) { return b.inventoryLevel == a.inventoryLevel + 1; }},
        {"1", Action::ShopSlot1, 9, true,
         [](const Look&, const Look& b) { return b.selectedSlot == 0; }},
        {"Space", Action::BeginTurn, 0, true,
         [&](const Look&, const Look&) { return state().turnIndex == 1; }},
    };
    for (const Case& c : cases) {
      // Once with the control disabled for want of pawns (the turn's button
      // for want of the planning phase), once with it enabled.
      for (const bool enabled : {false, true}) {
        init();
        setPawns(enabled ? c.pawns : 2);
        if (c.action == Action::ShopSlot1) setPawns(enabled ? c.pawns : 0);
        if (c.action == Action::BeginTurn && !enabled) state().canPlace = false;
        const Look before = look();
        QSignalSpy refused(&screen(), &GameScreenState::commandRefused);
        const bool done = keys().trigger(c.action);
        scheduler_.run();
        const Look after = look();
        const QByteArray name = QByteArray(c.name) + (enabled ? " enabled" : " disabled");
        // A command key whose control is in reach is taken, and a refusal
        // says why; a slot key with nothing to select lets the key through.
        const bool command = c.action != Action::ShopSlot1 && c.action != Action::BeginTurn;
        QVERIFY2(done == (enabled || command), name.constData());
        QVERIFY2(refused.count() == (!enabled && command ? 1 : 0), name.constData());
        QVERIFY2(c.did(before, after) == enabled, name.constData());
        if (!enabled)
          QVERIFY2(after.pawns == before.pawns && after.shop == before.shop, name.constData());
        cleanup();
      }
    }
  }

  // A shop key taps the slot: a second press deselects, and a slot past the
  // shop's count has nothing to select.
  void shopKeysToggleLikeATap() {
    setPawns(20);
    QVERIFY(keys().trigger(Action::ShopSlot2));
    QCOMPARE(screen().selectedPiece()->piece(), PiecePtr(state().shop.slots[1]));
    QVERIFY(keys().trigger(Action::ShopSlot2));
    QCOMPARE(screen().selectedPiece(), nullptr);
    QVERIFY(state().shop.count < 5);
    QVERIFY(!keys().trigger(Action::ShopSlot5));
  }

  // While a turn plays the shop is sunk: Space, R, U and the slot keys do
  // nothing though the pawns would pay; the inventory stays in reach.
  void duringATurnOnlyTheInventoryKeyWorks() {
    QVERIFY(keys().trigger(Action::BeginTurn));
    untilActing();
    QVERIFY(screen().running());
    // Straight into the state: running the clock would finish the turn.
    state().pawns = 20;
    const auto shop = state().shop.slots;
    const int shopLevel = state().shop.level;
    for (Action action : {Action::BeginTurn, Action::RerollShop, Action::UpgradeShop,
                          Action::ShopSlot1, Action::NextPiece, Action::SelectKing}) {
      QVERIFY(!keys().trigger(action));
    }
    QCOMPARE(state().shop.slots, shop);
    QCOMPARE(state().shop.level, shopLevel);
    QVERIFY(keys().trigger(Action::UpgradeInventory));
    QVERIFY(scheduler_.runUntil([&] { return round_->metaState() == QLatin1String("idle"); }));
    QCOMPARE(state().turnIndex, 1);
  }

  // Tab walks the pieces in the order they act, round and round; Shift+Tab
  // walks back; from nothing they start at either end. K takes the king
  // however often it is pressed.
  void tabStepsThroughTheQueue() {
    put<PlayerRook1PieceData>({1, 0});
    put<EnemyFrogPieceData>({3, 3});
    const auto order = state().turnOrder;
    QCOMPARE(order.size(), std::size_t(3));
    auto selected = [&] { return round_->focus()->selectedPiece(); };

    QVERIFY(keys().trigger(Action::NextPiece));
    QCOMPARE(selected(), PiecePtr(order[0]));
    QVERIFY(keys().trigger(Action::NextPiece));
    QVERIFY(keys().trigger(Action::NextPiece));
    QCOMPARE(selected(), PiecePtr(order[2]));
    QVERIFY(keys().trigger(Action::NextPiece));
    QCOMPARE(selected(), PiecePtr(order[0]));
    QVERIFY(keys().trigger(Action::PreviousPiece));
    QCOMPARE(selected(), PiecePtr(order[2]));

    // From a selection made in the queue, which bypasses the screen.
    round_->focus()->setSelectedPiece(order[1]);
    QVERIFY(keys().trigger(Action::PreviousPiece));
    QCOMPARE(selected(), PiecePtr(order[0]));

    screen().selectPiece(nullptr);
    round_->focus()->setSelectedPiece(PiecePtr());
    QVERIFY(keys().trigger(Action::PreviousPiece));
    QCOMPARE(selected(), PiecePtr(order[2]));

    QVERIFY(keys().trigger(Action::SelectKing));
    QVERIFY(keys().trigger(Action::SelectKing));
    QCOMPARE(selected(), PiecePtr(king()));
    // The screen's own selection follows, so a tap on the king deselects it.
    screen().selectCoord(king()->coord);
    QCOMPARE(selected(), nullptr);
  }

  // Keys wait for the game screen on top of a desktop: paused, or on a
  // phone, none of them does anything.
  void keysNeedTheScreenOnTop() {
    QSignalSpy active(&keys(), &GameHotkeys::activeChanged);
    QVERIFY(keys().active());
    round_->pause();
    scheduler_.run();
    QVERIFY(!keys().active());
    QCOMPARE(active.count(), 1);
    QVERIFY(!keys().trigger(Action::RerollShop));
    QVERIFY(!keys().trigger(Action::ToggleLog));
    QSignalSpy fits(&keys(), &GameHotkeys::fitRequested);
    QVERIFY(!keys().trigger(Action::FitBoard));
    QCOMPARE(state().pawns, 3);
    QVERIFY(!log().shown());
    round_->unpause();
    scheduler_.run();
    QVERIFY(keys().active());
    QCOMPARE(fits.count(), 0);

    PhonePlatform phone;
    Environment::setPlatform(&phone);
    QVERIFY(!keys().trigger(Action::RerollShop));
    QCOMPARE(state().pawns, 3);
    Environment::setPlatform(nullptr);

    // A view, not a command: it works while a turn plays too.
    QVERIFY(keys().trigger(Action::BeginTurn));
    untilActing();
    QVERIFY(keys().trigger(Action::FitBoard));
    QCOMPARE(fits.count(), 1);
    scheduler_.run();
  }

  // L shows and hides the log; the rows bound for the keys leave Esc to the
  // window.
  void toggleAndBoundKeys() {
    QSignalSpy shown(&log(), &CombatLogModel::shownChanged);
    QVERIFY(keys().trigger(Action::ToggleLog));
    QVERIFY(log().shown());
    QVERIFY(keys().trigger(Action::ToggleLog));
    QVERIFY(!log().shown());
    QCOMPARE(shown.count(), 2);

    QStringList names;
    for (int row = 0; row < keys().rowCount(); ++row)
      names.append(keys().index(row).data(GameHotkeys::KeyNameRole).toString());
    QCOMPARE(names, QStringList({"Space", "R",    "U",     "I",         "1",    "2",     "3",
                                 "4",     "5",    "Tab",   "Shift+Tab", "K",    "L",     "T",
                                 "C",     "Left", "Right", "Up",        "Down", "Ctrl+Z"}));
    QCOMPARE(GameHotkeys::hint(Action::Back), QStringLiteral("Key: Esc"));
  }

  // A played turn reads as the player saw it, grouped under the turn the
  // turn bar showed: what the end of a turn brings (pawns, a new shop) opens
  // the next one.
  void linesOfATurn() {
    auto frog = put<EnemyFrogPieceData>({1, 0});
    QVERIFY(keys().trigger(Action::BeginTurn));
    QVERIFY(scheduler_.runUntil([&] { return round_->metaState() == QLatin1String("idle"); }));

    const QStringList lines = texts();
    const int begins = rowOf(QStringLiteral("The turn begins"));
    const int hit = rowOf(QStringLiteral("King hits Frog for 1"));
    const int ends = rowOf(QStringLiteral("The turn ends"));
    const int gained = rowOf(QStringLiteral("Gained 3 pawns"));
    QVERIFY2(begins >= 0 && begins < hit && hit < ends && ends < gained,
             qPrintable(lines.join('|')));
    QVERIFY(lines.contains(QStringLiteral("King acts")));
    QVERIFY(!lines.filter(QStringLiteral("Event")).size());  // no engine names

    QCOMPARE(log().at(0).turn, 0);  // the first shop, before any turn
    QCOMPARE(log().at(begins).turn, 0);
    QCOMPARE(log().at(ends).turn, 0);
    QCOMPARE(log().at(gained).turn, 1);
    const QModelIndex row = log().index(gained);
    QCOMPARE(row.data(CombatLogModel::TurnLabelRole).toString(), QStringLiteral("Turn 1"));
    QCOMPARE(row.data(CombatLogModel::KindRole).value<CombatLogModel::EntryKind>(),
             CombatLogModel::EntryKind::Pawns);
    for (int i = 1; i < log().count(); ++i) QVERIFY(log().at(i).turn >= log().at(i - 1).turn);

    // The hit names the king, then the frog.
    QCOMPARE(log().index(hit).data(CombatLogModel::PieceKeysRole).toStringList(),
             QStringList({QString::fromStdString(king()->idText()),
                          QString::fromStdString(frog->idText())}));
  }

  // Counts read in the number they take: one pawn, two pawns.
  void countedLinesAgreeWithTheirCount_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("text");
    const int gain = 0, spend = 1, wave = 2;
    QTest::newRow("gained one") << gain << 1 << "Gained 1 pawn";
    QTest::newRow("gained three") << gain << 3 << "Gained 3 pawns";
    QTest::newRow("gained none") << gain << 0 << "Gained 0 pawns";
    QTest::newRow("spent one") << spend << 1 << "Spent 1 pawn";
    QTest::newRow("spent two") << spend << 2 << "Spent 2 pawns";
    QTest::newRow("one enemy") << wave << 1 << "An enemy arrives";
    QTest::newRow("two enemies") << wave << 2 << "A wave of 2 enemies arrives";
  }
  void countedLinesAgreeWithTheirCount() {
    QFETCH(int, kind);
    QFETCH(int, amount);
    QFETCH(QString, text);
    EventPtr event;
    if (kind == 0) event = makeEvent<GainPawnsEvent>(amount);
    if (kind == 1) event = makeEvent<SpendPawnsEvent>(amount);
    if (kind == 2) {
      std::vector<BoardPiecePtr> wave;
      for (int i = 0; i < amount; ++i) {
        wave.push_back(
            std::make_shared<BoardPiece>(std::make_shared<EnemyFrogPieceData>(), Coord{3, i}));
      }
      event = makeEvent<SpawnEnemyWaveEvent>(std::move(wave));
    }
    const auto line = CombatLogModel::describe(*event);
    QVERIFY(line);
    QCOMPARE(line->text, text);
  }

  // A pressed line selects the first piece it names that still stands; a
  // line naming none selects nothing, and nothing is taken during a turn.
  void pressingALineSelectsItsPiece() {
    auto rook = put<PlayerRook1PieceData>({1, 0});
    const QString gone = QStringLiteral("an id no piece has");
    log().append({QStringLiteral("Frog hits Rook for 1"),
                  0,
                  CombatLogModel::EntryKind::Damage,
                  Qt::red,
                  {gone, QString::fromStdString(rook->idText())}});
    log().append({QStringLiteral("Bought Rook"), 0, CombatLogModel::EntryKind::Shop, Qt::red, {}});
    const int naming = log().count() - 2;

    QVERIFY(log().select(naming));
    QCOMPARE(round_->focus()->selectedPiece(), PiecePtr(rook));
    QCOMPARE(screen().selectedPiece()->piece(), PiecePtr(rook));
    // Pressed again it stays selected: a line is no toggle.
    QVERIFY(log().select(naming));
    QCOMPARE(round_->focus()->selectedPiece(), PiecePtr(rook));
    QVERIFY(!log().select(naming + 1));
    QVERIFY(!log().select(log().count()));

    screen().beginTurn();
    untilActing();
    screen().selectPiece(nullptr);
    QVERIFY(!log().select(naming));
  }

  // Past 5,000 lines the oldest leave from the front, announced as removals,
  // so a view keeps its rows.
  void boundedToTheNewest() {
    CombatLogModel& model = log();
    model.clear();
    const auto append = [&](int i) {
      model.append({QString::number(i), i / 100, CombatLogModel::EntryKind::Action, Qt::gray, {}});
    };
    // The tester reads every row on each change, so it watches only the
    // appends around the bound, not the thousands that fill the log.
    const int before = CombatLogModel::kMaxEntries - 2;
    for (int i = 0; i < before; ++i) append(i);
    QAbstractItemModelTester tester(&model);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    const int total = CombatLogModel::kMaxEntries + 3;
    for (int i = before; i < total; ++i) append(i);

    QCOMPARE(model.count(), CombatLogModel::kMaxEntries);
    QCOMPARE(inserted.count(), total - before);
    QCOMPARE(removed.count(), 3);
    for (const auto& signal : removed) {
      QCOMPARE(signal.at(1).toInt(), 0);
      QCOMPARE(signal.at(2).toInt(), 0);
    }
    QCOMPARE(reset.count(), 0);
    QCOMPARE(model.at(0).text, QStringLiteral("3"));
    QCOMPARE(model.at(model.count() - 1).text, QString::number(total - 1));
  }

  // A round starts with an empty log, whatever was written before it.
  void clearedWhenTheRoundStarts() {
    GameRouteState next;
    next.log()->append(
        {QStringLiteral("left over"), 0, CombatLogModel::EntryKind::Action, Qt::gray, {}});
    QSignalSpy removed(next.log(), &QAbstractItemModel::rowsRemoved);
    next.setSeed(38);
    next.start();
    QCOMPARE(next.log()->count(), 0);
    QCOMPARE(removed.count(), 1);
    scheduler_.run();
    QCOMPARE(next.log()->at(0).text, QStringLiteral("New pieces in the shop"));
  }
};

QTEST_GUILESS_MAIN(GameLogTest)

#pragma pop_macro("slots")

#include "game_log_test.moc"
