// The fitted board on the real game screen: between the bars for windows of
// every shape, never with tiles too small to read (it scrolls instead), back
// after a pan or a zoom, kept as the player left it across a king's step and
// a turn; the tile's marks that never cover one another; and the piece queue
// that scrolls rather than reaching over the board.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest>
#include <memory>

#include "app_setup.h"
#include "controls/board_fit.h"
#include "data/pieces/player_pieces/player_pieces.h"
#include "providers/drag_drop_provider.h"
#include "round_fixture.h"
#include "view_models/board_model.h"
#include "view_models/game_hotkeys.h"
#include "view_models/game_screen_state.h"

#pragma push_macro("slots")
#undef slots

using namespace morvane;
using namespace morvane::app;

class BoardFitTest : public QObject, protected RoundFixture {
  Q_OBJECT

 private:
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  QQuickItem* screen_ = nullptr;

  // The game screen over the round, on a canvas of the window's shape (the
  // canvas is always 1080 units high).
  void open(QSize window) {
    window_->resize(window);
    root_->mediaQuery()->setWindowSize(window);
    QQmlComponent component(engine_.get());
    component.setData("import Morvane\nGameScreen {}", QUrl());
    auto* item = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{"round", QVariant::fromValue(round_.get())}}));
    QVERIFY2(item, qPrintable(component.errorString()));
    item->setParentItem(window_->contentItem());
    item->setSize(QSizeF(1080.0 * window.width() / window.height(), 1080));
    screen_ = item;
    settle();
  }
  void settle() { QVERIFY(QQuickTest::qWaitForPolish(window_.get())); }

  static QQuickItem* findIn(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
      if (auto* found = findIn(child, name)) return found;
    }
    return nullptr;
  }
  QQuickItem* find(const char* name) const { return findIn(screen_, QLatin1String(name)); }
  QQuickItem* pan() const { return find("panArea"); }
  QRectF rectOf(const char* name) const {
    QQuickItem* item = find(name);
    return item ? item->mapRectToItem(screen_, QRectF(0, 0, item->width(), item->height()))
                : QRectF();
  }
  // Where the board and the pieces off it stand on the screen: the part of
  // the canvas a fitted view shows.
  QRectF boardRect() const {
    QQuickItem* canvas = find("boardCanvas");
    const double side = round_->board()->fitSide() * BoardModel::kTileSize;
    const QPointF middle(canvas->width() / 2, canvas->height() / 2);
    return canvas->mapRectToItem(screen_,
                                 QRectF(middle.x() - side / 2, middle.y() - side / 2, side, side));
  }
  // The view has stopped gliding where it was going.
  void untilStill() {
    // A fit waits for the bindings that asked for it to settle first.
    QTest::qWait(50);
    QTRY_VERIFY(qFuzzyCompare(pan()->property("shownScale").toDouble(),
                              pan()->property("viewScale").toDouble()));
    // ...and its glide, which may have begun only now, is over.
    QTest::qWait(pan()->property("glideMs").toInt() + 50);
  }
  void grow(int size) {
    state().board.size = size;
    notifyChanged();
    settle();
  }
  // A tile on screen, in pixels.
  double tilePixels() const {
    return boardRect().width() / round_->board()->fitSide() *
           root_->mediaQuery()->viewportScaling();
  }
  // The wheel scrolls; with Ctrl it zooms.
  void wheel(QQuickItem* over, int notches, Qt::KeyboardModifiers modifiers = {}) {
    const QPointF at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2));
    for (int i = 0; i < std::abs(notches); ++i) {
      QWheelEvent event(at, window_->mapToGlobal(at), {}, {0, notches > 0 ? 120 : -120},
                        Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(window_.get(), &event);
    }
  }
  void dragBy(QQuickItem* over, QPoint by) {
    const QPoint from = over->mapToScene(QPointF(over->width() / 2, over->height() / 2)).toPoint();
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i) QTest::mouseMove(window_.get(), from + by * i / 10);
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, from + by);
  }

 private Q_SLOTS:
  void initTestCase() {
    setUpApplication(QStringLiteral(MORVANE_TEST_FONT_DIR));
    setUpRoot();
    engine_ = std::make_unique<QQmlEngine>();
    setUpEngine(*engine_);
    window_ = std::make_unique<QQuickWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void init() { startKnownRound(); }

  // A board larger than the space between the bars runs on under them: a
  // drop on a bar's slot goes to the slot, though the board's tile under it
  // was made later; a tile where no bar is still takes its drop, and the
  // board-wide place only what nothing else takes.
  void aBarsSlotOverTheBoardTakesTheDrop() {
    DragDropProvider drops;
    auto place = [&](QRectF r) {
      auto* item = new QQuickItem(window_->contentItem());
      item->setPosition(r.topLeft());
      item->setSize(r.size());
      return item;
    };
    std::unique_ptr<QQuickItem> slot(place({0, 0, 50, 50}));
    std::unique_ptr<QQuickItem> tile(place({0, 0, 100, 100}));
    std::unique_ptr<QQuickItem> everywhere(place({0, 0, 400, 400}));
    drops.addDropArea(slot.get());
    drops.addDropArea(everywhere.get(), true);
    drops.addDropArea(tile.get(), false, true);
    QCOMPARE(drops.dropAreaAt({25, 25}), slot.get());
    QCOMPARE(drops.dropAreaAt({75, 75}), tile.get());
    QCOMPARE(drops.dropAreaAt({300, 300}), everywhere.get());
  }
  void cleanup() {
    delete screen_;
    screen_ = nullptr;
    round_.reset();
    scheduler_.run();
  }
  void cleanupTestCase() {
    window_.reset();
    engine_.reset();
    tearDownRoot();
  }

  // The fitted board fills the space between the bars, centred, with a
  // small margin, and reaches under none of them, for windows of every
  // shape and for the first and the largest board; unless its tiles would
  // be smaller than a player can read, when it stands at that size, larger
  // than the space, centred on the king, and scrolls.
  void fitsBetweenTheBarsOrScrolls_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("scrolls");
    struct Row {
      QSize window;
      int size;
      bool scrolls;
    };
    const Row rows[] = {
        {{1920, 1080}, 7, false}, {{1920, 1080}, 13, false}, {{1600, 900}, 7, false},
        {{1600, 900}, 11, false}, {{1600, 900}, 13, true},   {{2560, 1440}, 13, false},
        {{1280, 720}, 7, false},  {{1280, 720}, 13, true},   {{700, 1000}, 7, false},
        {{800, 1000}, 13, true},  {{480, 1000}, 13, true},
    };
    for (const Row& row : rows) {
      QTest::addRow("%dx%d board %d", row.window.width(), row.window.height(), row.size)
          << row.window << row.size << row.scrolls;
    }
  }
  void fitsBetweenTheBarsOrScrolls() {
    QFETCH(QSize, window);
    QFETCH(int, size);
    QFETCH(bool, scrolls);
    open(window);
    if (size != 7) grow(size);
    untilStill();
    const QRectF board = boardRect();
    const double top = screen_->property("boardClearTop").toDouble();
    const double bottom = screen_->property("boardClearBottom").toDouble();
    // A narrow window keeps a column right of the board for the detail card.
    const double right = screen_->property("boardClearRight").toDouble();
    QVERIFY(right > 0 && right <= screen_->width());
    const QRectF clear(0, top, right, bottom - top);
    const double m = BoardFit::kMargin;
    QCOMPARE(pan()->property("overflows").toBool(), scrolls);
    QVERIFY2(tilePixels() >= BoardFit::kMinTilePixels - 0.01,
             qPrintable(QString::number(tilePixels())));
    if (scrolls) {
      // No larger than it must be, and over all of the space it overflows.
      QVERIFY(qAbs(tilePixels() - BoardFit::kMinTilePixels) < 0.01);
      QVERIFY(board.height() > clear.height() || board.width() > clear.width());
      if (board.height() > clear.height()) {
        QVERIFY(board.top() <= clear.top() + 0.5 && board.bottom() >= clear.bottom() - 0.5);
      }
    } else {
      QVERIFY2(clear.adjusted(m - 1, m - 1, 1 - m, 1 - m).contains(board),
               qPrintable(QStringLiteral("board %1,%2 %3 not within %4..%5")
                              .arg(board.x())
                              .arg(board.y())
                              .arg(board.width())
                              .arg(top)
                              .arg(bottom)));
      // As large as it can be: one side of the clear space is filled.
      QVERIFY(qAbs(board.width() - (std::min(clear.width(), clear.height()) - 2 * m)) < 1);
      QVERIFY(qAbs(board.center().y() - clear.center().y()) < 1);
      for (const char* bar : {"turnBar", "turnQueueBar", "bottomBar", "currencyBar"}) {
        QVERIFY2(!rectOf(bar).intersects(board), bar);
      }
    }
    QVERIFY(qAbs(board.center().x() - clear.center().x()) < 1);
  }

  // A board larger than its space scrolls by the arrow keys and the wheel,
  // a tile a step, and never past its edges: the bars never hide a part of
  // it that cannot be scrolled into view.
  void scrollsByKeysAndWheelToItsEdges() {
    open({1280, 720});
    grow(13);
    untilStill();
    const QRectF fitted = boardRect();
    const double tile = fitted.width() / round_->board()->fitSide();
    const double top = screen_->property("boardClearTop").toDouble();
    const double bottom = screen_->property("boardClearBottom").toDouble();
    GameHotkeys& keys = *round_->hotkeys();

    QVERIFY(keys.trigger(GameHotkeys::Action::ScrollDown));
    untilStill();
    QCOMPARE(boardRect().size(), fitted.size());
    QVERIFY(qAbs(boardRect().top() - (fitted.top() - tile)) < 0.5);
    QVERIFY(!pan()->property("fitted").toBool());
    wheel(find("boardCanvas"), 1);  // up: back where it was
    untilStill();
    QVERIFY(qAbs(boardRect().top() - fitted.top()) < 0.5);

    for (int i = 0; i < 20; ++i) keys.trigger(GameHotkeys::Action::ScrollDown);
    untilStill();
    QVERIFY(qAbs(boardRect().bottom() - bottom) < 0.5);
    wheel(find("boardCanvas"), 20);
    untilStill();
    QVERIFY(qAbs(boardRect().top() - top) < 0.5);
    // Sideways it fits, and moves within the space.
    const double left = boardRect().left();
    QVERIFY(keys.trigger(GameHotkeys::Action::ScrollRight));
    untilStill();
    QVERIFY(qAbs(boardRect().left() - (left - tile)) < 0.5);
  }

  // A panel hanging into the clear space lowers its top only where it would
  // stand over the board; the pan's clamp reads the same rule (topOver).
  void columnsLowerTheTopOnlyOverTheBoard() {
    const QRectF clear(0, 100, 1000, 800);  // a square of 768 centred at x 500
    const double m = BoardFit::kMargin;
    struct Case {
      const char* name;
      QRectF column;
      double top;  // of the fitted square
    };
    const Case cases[] = {
        {"beside, a margin away", {900, 0, 100, 400}, 100 + m},
        {"over the board's edge", {800, 0, 200, 300}, 300 + m},
        {"reaching past the bottom", {0, 0, 1000, 2000}, 900 - 0.5},  // a 1-unit square
        {"empty", {}, 100 + m},
    };
    for (const Case& c : cases) {
      const QRectF square = BoardFit::fittedSquare(clear, {c.column});
      QVERIFY2(qAbs(square.top() - c.top) < 1, c.name);
      QVERIFY2(square.width() >= 1, c.name);
    }
    QCOMPARE(BoardFit::topOver(100, {QRectF(900, 0, 100, 400)}, 116, 884), 100.0);
    QCOMPARE(BoardFit::topOver(100, {QRectF(880, 0, 100, 400)}, 116, 884), 400.0);
  }

  // A pan and a zoom take the board away; C (or the button) glides it back
  // and pulses the board's frame, even when nothing moves. A king's step or
  // a turn keeps the view the player took: its zoom, and the tiles in view.
  void fitComesBackAfterAPanAndAZoom() {
    open({1920, 1080});
    untilStill();
    const QRectF fitted = boardRect();
    dragBy(find("boardCanvas"), {-200, -100});
    wheel(find("boardCanvas"), 3, Qt::ControlModifier);
    untilStill();
    QVERIFY(boardRect().width() > fitted.width() * 1.2);
    QVERIFY(!pan()->property("fitted").toBool());
    QVERIFY(round_->hotkeys()->trigger(GameHotkeys::Action::FitBoard));
    untilStill();
    QCOMPARE(boardRect(), fitted);
    QQuickItem* pulse = find("fitPulse");
    QVERIFY(pulse);
    QTRY_VERIFY(!pulse->isVisible());
    QVERIFY(round_->hotkeys()->trigger(GameHotkeys::Action::FitBoard));
    QTRY_VERIFY(pulse->isVisible());
    QCOMPARE(boardRect(), fitted);
  }
  void keepsThePlayersViewAcrossStepsAndTurns() {
    auto rook = put<PlayerRook1PieceData>({-1, -1});
    open({1920, 1080});
    untilStill();
    wheel(find("boardCanvas"), 2, Qt::ControlModifier);
    QVERIFY(round_->hotkeys()->trigger(GameHotkeys::Action::ScrollRight));
    QVERIFY(round_->hotkeys()->trigger(GameHotkeys::Action::ScrollUp));
    untilStill();
    const QRectF zoomed = boardRect();
    const QRectF rookAt = rectOf(qPrintable("pieceTile_" + QString::fromStdString(rook->idText())));
    QVERIFY(!rookAt.isEmpty());

    screen().selectCoord(Coord{1, 0});
    scheduler_.run();
    QCOMPARE(king()->coord, Coord(1, 0));
    untilStill();
    QVERIFY(!pan()->property("fitted").toBool());
    QCOMPARE(boardRect().size(), zoomed.size());
    // The board follows the king a tile; the rook, which stayed, stays put.
    const QRectF rookNow =
        rectOf(qPrintable("pieceTile_" + QString::fromStdString(rook->idText())));
    QVERIFY2(qAbs(rookNow.x() - rookAt.x()) < 0.5 && qAbs(rookNow.y() - rookAt.y()) < 0.5,
             qPrintable(QStringLiteral("%1,%2 -> %3,%4")
                            .arg(rookAt.x())
                            .arg(rookAt.y())
                            .arg(rookNow.x())
                            .arg(rookNow.y())));

    QVERIFY(round_->hotkeys()->trigger(GameHotkeys::Action::BeginTurn));
    QVERIFY(scheduler_.runUntil([&] { return round_->metaState() == QLatin1String("idle"); }));
    settle();
    untilStill();
    QVERIFY(!pan()->property("fitted").toBool());
    QCOMPARE(boardRect().size(), zoomed.size());
  }

  // Each mark of a tile keeps to its zone, whatever it says: the zones
  // share no point, and a long badge or many moves shrink into theirs.
  void tileMarksKeepToTheirZones() {
    for (double side : {72.0, 44.0}) {
      const QRectF zones[] = {BoardFit::movesZone(side), BoardFit::threatZone(side),
                              BoardFit::warningZone(side), BoardFit::hpZone(side)};
      for (const QRectF& a : zones) {
        QVERIFY(QRectF(0, 0, side, side).contains(a));
        for (const QRectF& b : zones) {
          if (&a != &b) QVERIFY(!a.intersects(b));
        }
      }
    }
    struct Case {
      const char* qml;
      const char* mark;
      QRectF zone;
    };
    const Case cases[] = {
        {"TileThreat { level: 3; damage: 12; textScale: 1.4;"
         " effects: [{icon: {family: 'FontAwesomeSolid', codePoint: 0xF0E7, text: '\uF0E7'},"
         " strength: 3}] }",
         "threatBadge", BoardFit::threatZone(72)},
        {"TileForeground { textScale: 1.4; moves: ["
         "{color: 'red', strength: 12, icon: {family: 'FontAwesomeSolid', text: '\uF0E7'}},"
         "{color: 'blue', strength: 3, icon: {family: 'FontAwesomeSolid', text: '\uF0E7'}},"
         "{color: 'green', strength: 2, icon: {family: 'FontAwesomeSolid', text: '\uF0E7'}}] }",
         "movesZone", BoardFit::movesZone(72)},
        {"TileFriendlyFire { harm: 1; textScale: 1.4 }", "friendlyFireMark",
         BoardFit::warningZone(72)},
        {"TileFriendlyFire { placementHarm: 2; textScale: 1.4 }", "placementWarning",
         BoardFit::warningZone(72)},
    };
    for (const Case& c : cases) {
      QQmlComponent component(engine_.get());
      component.setData(QByteArray("import Morvane\n") + c.qml, QUrl());
      std::unique_ptr<QObject> made(component.create());
      auto* tile = qobject_cast<QQuickItem*>(made.get());
      QVERIFY2(tile, qPrintable(component.errorString()));
      tile->setSize({72, 72});
      tile->setParentItem(window_->contentItem());
      settle();
      QQuickItem* mark = findIn(tile, QLatin1String(c.mark));
      QVERIFY2(mark, c.mark);
      // What is drawn: the moves' rows inside their zone, or the mark.
      QQuickItem* drawn = QByteArray(c.mark) == "movesZone" ? mark->childItems().value(0) : mark;
      QVERIFY(drawn);
      const QRectF at = drawn->mapRectToItem(tile, QRectF(0, 0, drawn->width(), drawn->height()));
      QVERIFY2(c.zone.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at),
               qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                              .arg(c.mark)
                              .arg(at.x())
                              .arg(at.y())
                              .arg(at.width())
                              .arg(at.height())));
    }
  }

  // Many pieces fill the queue: it stops at two rows and scrolls the rest.
  void theQueueScrollsPastTwoRows() {
    open({1280, 720});
    for (int x = -3; x <= 3; ++x) {
      for (int y = -3; y <= 3; ++y) {
        if (x != 0 || y != 0) put<PlayerRook1PieceData>({x, y});
      }
    }
    settle();
    QQuickItem* scroller = find("queueScroller");
    QVERIFY(scroller);
    QCOMPARE(scroller->height(), 2 * 64.0 + 8);
    QVERIFY(scroller->property("contentHeight").toDouble() > 3 * 64);
    wheel(scroller, -3);
    QTRY_VERIFY(scroller->property("contentY").toDouble() > 0);
    untilStill();
    QVERIFY(!rectOf("turnQueueBar").intersects(boardRect()));
  }
};

int main(int argc, char** argv) {
  morvane::app::prepareProcess();
  QGuiApplication app(argc, argv);
  BoardFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#pragma pop_macro("slots")

#include "board_fit_test.moc"
