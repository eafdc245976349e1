// The fitted board on the real game screen: between the bars for windows of
// every shape, back after a pan or a zoom, and the piece queue that scrolls
// rather than reaching over the board.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest>
#include <memory>

#include "app_setup.h"
#include "controls/board_fit.h"
#include "data/pieces/player_pieces/player_pieces.h"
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
    QTest::qWait(100);
  }
  void grow(int size) {
    state().board.size = size;
    notifyChanged();
    settle();
  }
  void wheel(QQuickItem* over, int notches) {
    const QPointF at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2));
    for (int i = 0; i < std::abs(notches); ++i) {
      QWheelEvent event(at, window_->mapToGlobal(at), {}, {0, notches > 0 ? 120 : -120},
                        Qt::NoButton, {}, Qt::NoScrollPhase, false);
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
  // shape and for the first and the largest board.
  void fitsBetweenTheBars_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("size");
    for (int size : {7, 13}) {
      const QSize shapes[] = {{1280, 720}, {1920, 1080}, {700, 1000}, {480, 1000}};
      for (QSize shape : shapes) {
        QTest::addRow("%dx%d board %d", shape.width(), shape.height(), size) << shape << size;
      }
    }
  }
  void fitsBetweenTheBars() {
    QFETCH(QSize, window);
    QFETCH(int, size);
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
    QVERIFY2(clear.adjusted(m - 1, m - 1, 1 - m, 1 - m).contains(board),
             qPrintable(QStringLiteral("board %1,%2 %3 not within %4..%5")
                            .arg(board.x())
                            .arg(board.y())
                            .arg(board.width())
                            .arg(top)
                            .arg(bottom)));
    // As large as it can be: one side of the clear space is filled.
    QVERIFY(qAbs(board.width() - (std::min(clear.width(), clear.height()) - 2 * m)) < 1);
    QVERIFY(qAbs(board.center().x() - clear.center().x()) < 1);
    QVERIFY(qAbs(board.center().y() - clear.center().y()) < 1);
    for (const char* bar : {"turnBar", "turnQueueBar", "bottomBar", "currencyBar"}) {
      QVERIFY2(!rectOf(bar).intersects(board), bar);
    }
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

  // A pan and a zoom take the board away; C (or the button) glides it back,
  // and so does the king's step.
  void fitComesBackAfterAPanAndAZoom() {
    open({1920, 1080});
    untilStill();
    const QRectF fitted = boardRect();
    dragBy(find("boardCanvas"), {-200, -100});
    wheel(find("boardCanvas"), 3);
    untilStill();
    QVERIFY(boardRect().width() > fitted.width() * 1.2);
    QVERIFY(!pan()->property("fitted").toBool());
    QVERIFY(round_->hotkeys()->trigger(GameHotkeys::Action::FitBoard));
    untilStill();
    QCOMPARE(boardRect(), fitted);

    wheel(find("boardCanvas"), -2);
    untilStill();
    QVERIFY(boardRect().width() < fitted.width());
    screen().selectCoord(Coord{1, 0});
    scheduler_.run();
    QCOMPARE(king()->coord, Coord(1, 0));
    untilStill();
    QCOMPARE(boardRect().size(), fitted.size());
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
