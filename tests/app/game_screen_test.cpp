// The game screen's stores and models without QML: the focus store, the
// screen's handlers, the board model and the keyed list model, over a real
// round on the virtual clock.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <unordered_set>

#include "app_setup.h"
#include "async/spawn.h"
#include "data/effects/effects.h"
#include "data/pieces/enemy_pieces/enemy_pieces.h"
#include "data/pieces/player_pieces/player_pieces.h"
#include "game_headers.h"
#include "models/piece_search.h"
#include "ports/scheduler.h"
#include "ports/virtual_scheduler.h"
#include "providers/options_provider.h"
#pragma push_macro("slots")
#undef slots
#include "providers/turn_forecast.h"
#pragma pop_macro("slots")
#include "root_route.h"
#include "round_fixture.h"
#include "routes/game_route_state.h"
#include "services/game_event_handler_service.h"
#include "services/game_service.h"
#include "services/piece_data_service.h"
#include "utils/logger.h"
#include "view_models/board_model.h"
#include "view_models/game_focus_provider.h"
#include "view_models/game_hotkeys.h"
#include "view_models/game_screen_state.h"
#include "view_models/keyed_list_model.h"
#include "view_models/piece_model.h"
#include "view_models/playback_model.h"
#include "view_models/round_bars_model.h"

#pragma push_macro("slots")
#undef slots

using namespace morvane;
using namespace morvane::app;

namespace {

// Rows of a list model as {role: value} maps.
QList<QVariantMap> rowsOf(const KeyedListModel& model) {
  QList<QVariantMap> rows;
  for (int i = 0; i < model.count(); ++i) rows.append(model.get(i));
  return rows;
}

}  // namespace

class GameScreenTest : public QObject, protected RoundFixture {
  Q_OBJECT

 private:
  GameFocusProvider& focus() { return *round_->focus(); }
  BoardModel& board() { return *round_->board(); }

  // The board model's object for a piece, as QML gets it.
  PieceModel* modelOf(const PiecePtr& piece) {
    for (const QVariantMap& row : rowsOf(*board().pieces())) {
      auto* model = row.value(QStringLiteral("piece")).value<PieceModel*>();
      if (model && model->piece() == piece) return model;
    }
    for (const auto* bar : {round_->shop(), round_->inventory()}) {
      for (const QVariantMap& row : rowsOf(*bar->places())) {
        auto* model = row.value(QStringLiteral("piece")).value<PieceModel*>();
        if (model && model->piece() == piece) return model;
      }
    }
    return nullptr;
  }
  void setDefaultSpeed(PlaybackSpeed speed) {
    auto options = root_->optionsStore().options().copyWith({.playbackSpeed = speed});
    spawn(root_->optionsStore().updateOptions(std::move(options)));
    scheduler_.run();
  }
  // A fresh round as init() makes it, after a change of the options.
  void restartRound() {
    round_.reset();
    scheduler_.run();
    init();
  }
  // The tiles the board previews a move on.
  std::unordered_set<Coord> previewedTiles() {
    std::unordered_set<Coord> tiles;
    for (const QVariantMap& row : rowsOf(*board().tiles())) {
      if (!row.value(QStringLiteral("moves")).toList().isEmpty())
        tiles.insert(Coord{row.value(QStringLiteral("coordX")).toInt(),
                           row.value(QStringLiteral("coordY")).toInt()});
    }
    return tiles;
  }
  std::unordered_set<Coord> movesFrom(const PieceData& kind, Coord from) {
    std::unordered_set<Coord> tiles;
    for (const Move& m : GameService::instance().getPieceMoves(state().board, kind, from))
      tiles.insert(m.coord);
    return tiles;
  }
  // As the drag source starts and ends a drag of a slot's piece.
  void beginDrag(const PiecePtr& piece) {
    root_->dragDrop()->setDraggedObject(QVariant::fromValue(modelOf(piece)), {});
    screen().selectPiece(piece);
  }
  void endDrag() {
    root_->dragDrop()->clearDraggedObject();
    screen().selectPiece(nullptr);
  }
  QVariantMap tileAt(Coord c) {
    const auto& tiles = *board().tiles();
    return tiles.get(tiles.indexOfKey(QStringLiteral("%1,%2").arg(c.x).arg(c.y)));
  }

 private Q_SLOTS:
  void initTestCase() { setUpRoot(); }

  void init() { startKnownRound(); }

  void cleanup() {
    round_.reset();
    root_->dragDrop()->clearDraggedObject();
    scheduler_.run();
    if (root_->optionsStore().options().playbackSpeed != PlaybackSpeed::x1)
      setDefaultSpeed(PlaybackSpeed::x1);
  }

  void cleanupTestCase() { tearDownRoot(); }

  // While a turn plays, every focus getter reports the acting piece and no
  // move is previewed; the detail panel is hidden.
  void focusFollowsTheActingPiece() {
    auto rook = put<PlayerRook1PieceData>({1, 0});
    focus().setSelectedPiece(rook);
    QVERIFY(!focus().activePieceMoves().empty());
    screen().beginTurn();
    QVERIFY(scheduler_.runUntil([&] { return state().actingPiece != nullptr; }));
    QCOMPARE(round_->metaState(), QStringLiteral("running"));
    const BoardPiecePtr acting = state().actingPiece;
    QCOMPARE(focus().selectedPiece(), PiecePtr(acting));
    QCOMPARE(focus().focusedPiece(), PiecePtr(acting));
    QCOMPARE(focus().selectedPieceCoord(), std::optional<Coord>(acting->coord));
    QCOMPARE(focus().focusedPieceCoord(), std::optional<Coord>(acting->coord));
    QCOMPARE(focus().activePiece(), PiecePtr(acting));
    QVERIFY(focus().activePieceMoves().empty());
    QVERIFY(focus().activePieceMoveChains().empty());
    QVERIFY(!screen().detailPiece());
    QVERIFY(!screen().canBeginTurn());
    scheduler_.run();
    QCOMPARE(focus().selectedPiece(), PiecePtr(rook));
  }

  // A tap on a king move tile steps the king and leaves nothing selected; a
  // tap on a piece selects it and a second tap deselects it; a tap on a tile
  // the king cannot reach moves nothing.
  void tileTaps() {
    auto rook = put<PlayerRook1PieceData>({-1, 0});
    screen().selectCoord(Coord{-1, 0});
    QCOMPARE(focus().selectedPiece(), PiecePtr(rook));
    QCOMPARE(focus().selectedPieceCoord(), std::optional<Coord>(Coord{-1, 0}));
    screen().selectCoord(Coord{-1, 0});
    QCOMPARE(focus().selectedPiece(), PiecePtr());
    QCOMPARE(focus().selectedPieceCoord(), std::optional<Coord>());

    screen().selectCoord(Coord{3, 3});
    scheduler_.run();
    QCOMPARE(king()->coord, Coord(0, 0));

    screen().selectCoord(Coord{-1, 0});
    screen().selectCoord(Coord{1, 1});
    scheduler_.run();
    QCOMPARE(king()->coord, Coord(1, 1));
    QCOMPARE(focus().selectedPiece(), PiecePtr());
    // The king has had its step: the same tap now only selects.
    screen().selectCoord(Coord{2, 2});
    scheduler_.run();
    QCOMPARE(king()->coord, Coord(1, 1));
  }

  // A picked board piece is followed where it goes (an enemy walks during a
  // turn) and forgotten once it has left the board, so its previews never
  // stay behind on a tile it left.
  void aPickedPieceIsFollowedAndForgottenWhenGone() {
    auto frog = put<EnemyFrogPieceData>({2, 0});
    screen().selectCoord(Coord{2, 0});
    screen().hoverPiece(modelOf(frog));
    frog->coord = Coord{2, 1};
    game().updatePieceMoves();
    scheduler_.run();
    QCOMPARE(focus().selectedPieceCoord(), std::optional<Coord>(Coord{2, 1}));
    QCOMPARE(focus().focusedPieceCoord(), std::optional<Coord>(Coord{2, 1}));
    const auto tilesOf = [&](std::optional<Coord> from) {
      std::vector<Coord> tiles;
      const auto moves =
          from ? GameService::instance().getPieceMoves(state().board, *frog->data, *from)
               : focus().activePieceMoves();
      for (const Move& m : moves) tiles.push_back(m.coord);
      return tiles;
    };
    QVERIFY(!tilesOf(std::nullopt).empty());
    QVERIFY2(tilesOf(std::nullopt) == tilesOf(Coord{2, 1}), "previewed from where it stands");
    QVERIFY(tilesOf(std::nullopt) != tilesOf(Coord{2, 0}));

    state().board.removePiece(frog);
    game().updatePieceMoves();
    scheduler_.run();
    QCOMPARE(focus().selectedPiece(), PiecePtr());
    QCOMPARE(focus().selectedPieceCoord(), std::optional<Coord>());
    QCOMPARE(focus().focusedPiece(), PiecePtr());
    QVERIFY(focus().activePieceMoves().empty());
  }

  // With the king itself picked, the tiles it may step to stay tappable:
  // a tap there takes it and leaves nothing selected.
  void thePickedKingStepsWhereItsPreviewsShow() {
    screen().selectCoord(Coord{0, 0});
    QCOMPARE(focus().selectedPiece(), PiecePtr(king()));
    QVERIFY(tileAt({-1, 0}).value(QStringLiteral("kingMove")).toBool());
    screen().selectCoord(Coord{-1, 0});
    scheduler_.run();
    QCOMPARE(king()->coord, Coord(-1, 0));
    QCOMPARE(focus().selectedPiece(), PiecePtr());

    // Any other picked piece still hides the king's steps.
    auto rook = put<PlayerRook1PieceData>({-2, 1});
    screen().selectCoord(Coord{-2, 1});
    QVERIFY(!tileAt({-2, 0}).value(QStringLiteral("kingMove")).toBool());
    (void)rook;
  }

  // Selecting a shop piece after a board piece keeps the board piece's tile,
  // so the picked piece is previewed there; selecting none clears both.
  void selectionKeepsTheLastBoardTile() {
    auto rook = put<PlayerRook1PieceData>({-1, 0});
    screen().selectCoord(Coord{-1, 0});
    PieceModel* offered = modelOf(state().shop.slots[1]);
    QVERIFY(offered);
    screen().selectPiece(offered);
    QCOMPARE(focus().selectedPiece(), offered->piece());
    QCOMPARE(focus().selectedPieceCoord(), std::optional<Coord>(Coord{-1, 0}));
    QCOMPARE(screen().selectedShopPiece(), offered);
    QVERIFY(!focus().activePieceMoves().empty());
    screen().selectPiece(offered);
    QCOMPARE(focus().selectedPiece(), PiecePtr());
    QCOMPARE(focus().selectedPieceCoord(), std::optional<Coord>());
    (void)rook;
  }

  // Repeated hover reports of one piece reach the focus store once.
  void hoverIsFiltered() {
    auto rook = put<PlayerRook1PieceData>({-1, 0});
    PieceModel* model = modelOf(rook);
    QSignalSpy focusChanges(&focus(), &GameFocusProvider::changed);
    board().hoverPiece(model);
    board().hoverPiece(model);
    screen().hoverPiece(model);
    QCOMPARE(focusChanges.count(), 1);
    QCOMPARE(focus().focusedPiece(), PiecePtr(rook));
    board().hoverPiece(nullptr);
    board().hoverPiece(nullptr);
    QCOMPARE(focusChanges.count(), 2);
    QCOMPARE(focus().focusedPiece(), PiecePtr());
  }

  // Picks and hovers live in one store, whoever reports them: a pick from the
  // queue is the screen's, the focus store's and the board's. Each view hears
  // only of what it shows: hovering a board piece changes its row's `focused`
  // role, and tells neither the bars, the turn bar nor the route.
  void oneStoreAndViewsHearOnlyWhatTheyShow() {
    auto rook = put<PlayerRook1PieceData>({1, 0});
    PieceModel* model = modelOf(rook);
    QVERIFY(model);
    auto pieceRow = [&] {
      const int row = board().pieces()->indexOfKey(model->id());
      return board().pieces()->get(row);
    };
    screen().selectPiece(model);  // the queue's press
    QCOMPARE(screen().selectedPiece(), model);
    QCOMPARE(focus().selectedPiece(), PiecePtr(rook));
    QVERIFY(pieceRow().value(QStringLiteral("selected")).toBool());
    screen().selectPiece(model);
    QCOMPARE(screen().selectedPiece(), nullptr);
    QVERIFY(!pieceRow().value(QStringLiteral("selected")).toBool());

    QSignalSpy shopRows(round_->shop()->places(), &QAbstractItemModel::dataChanged);
    QSignalSpy inventoryRows(round_->inventory()->places(), &QAbstractItemModel::dataChanged);
    QSignalSpy chips(round_->turnBar()->chips(), &QAbstractItemModel::dataChanged);
    QSignalSpy routeChanges(round_.get(), &GameRouteState::changed);
    QSignalSpy screenChanges(&screen(), &GameScreenState::changed);
    QSignalSpy pieceRows(board().pieces(), &QAbstractItemModel::dataChanged);
    board().hoverPiece(model);
    QCOMPARE(screen().hoveredPiece(), model);
    QCOMPARE(screenChanges.count(), 1);
    QCOMPARE(pieceRows.count(), 1);
    QCOMPARE(pieceRows[0][0].value<QModelIndex>().row(), board().pieces()->indexOfKey(model->id()));
    QCOMPARE(pieceRows[0][2].value<QList<int>>(),
             QList<int>{Qt::UserRole + board().pieces()->roleIndex("focused")});
    QCOMPARE(shopRows.count() + inventoryRows.count() + chips.count() + routeChanges.count(), 0);
  }

  // A new round shows 7 × 7 tiles with the outer ring shaded and only the
  // four outer corners open; a piece standing off the board widens the
  // canvas symmetrically around the centre.
  void visibleTiles() {
    QCOMPARE(board().tiles()->count(), 49);
    QCOMPARE(board().coordExtent(), 3);
    QCOMPARE(board().side(), 7);
    int outer = 0;
    for (const QVariantMap& tile : rowsOf(*board().tiles()))
      outer += tile.value(QStringLiteral("outer")).toBool();
    QCOMPARE(outer, 24);
    QCOMPARE(tileAt({-3, -3}).value(QStringLiteral("neighbours")).toInt(), 2 | 4);
    QCOMPARE(tileAt({0, -3}).value(QStringLiteral("neighbours")).toInt(), 2 | 4 | 8);
    QCOMPARE(tileAt({0, 0}).value(QStringLiteral("neighbours")).toInt(), 15);
    QCOMPARE(tileAt({0, 0}).value(QStringLiteral("col")).toInt(), 3);

    put<EnemyFrogPieceData>({5, 0});
    QCOMPARE(board().coordExtent(), 5);
    QCOMPARE(board().side(), 11);
    QCOMPARE(board().fitSide(), 11);
    QCOMPARE(board().tiles()->count(), 50);
    QCOMPARE(tileAt({0, 0}).value(QStringLiteral("col")).toInt(), 5);
    QCOMPARE(tileAt({5, 0}).value(QStringLiteral("col")).toInt(), 10);

    // Previews reaching past it widen the canvas, not what a fitted view
    // shows: the view does not follow every hover.
    screen().selectCoord(Coord{5, 0});
    QVERIFY(board().coordExtent() > 5);
    QCOMPARE(board().fitSide(), 11);
  }

  // King moves are offered on empty tiles only, and not while a piece is
  // dragged; the drop tiles appear only during a drag.
  void kingMovesAndDropTiles() {
    put<PlayerRook1PieceData>({1, 0});
    QVERIFY(!tileAt({1, 0}).value(QStringLiteral("kingMove")).toBool());
    QVERIFY(tileAt({-1, 0}).value(QStringLiteral("kingMove")).toBool());
    QVERIFY(!tileAt({-1, 0}).value(QStringLiteral("dropTarget")).toBool());

    PieceModel* offered = modelOf(state().shop.slots[1]);
    root_->dragDrop()->setDraggedObject(QVariant::fromValue(offered), {});
    QVERIFY(tileAt({-1, 0}).value(QStringLiteral("dropTarget")).toBool());
    QVERIFY(!tileAt({-1, 0}).value(QStringLiteral("kingMove")).toBool());
    QVERIFY(!tileAt({3, 3}).value(QStringLiteral("dropTarget")).toBool());
    // Asking whether a tile takes the piece changes nothing; entering it
    // previews the piece there until it leaves.
    QSignalSpy focusChanges(&focus(), &GameFocusProvider::changed);
    QVERIFY(board().willAccept(-1, 0, offered) == game().canPlacePiece({-1, 0}, offered->piece()));
    QVERIFY(!board().willAccept(-1, 0, nullptr));
    QCOMPARE(focusChanges.count(), 0);
    QCOMPARE(focus().dropCoord(), std::optional<Coord>());
    board().enter(-1, 0);
    QCOMPARE(focus().dropCoord(), std::optional<Coord>(Coord{-1, 0}));
    board().leave();
    QCOMPARE(focus().dropCoord(), std::optional<Coord>());
    root_->dragDrop()->clearDraggedObject();
    QVERIFY(!tileAt({-1, 0}).value(QStringLiteral("dropTarget")).toBool());
  }

  // While a piece is dragged its preview is its own, on the drop tile under
  // the pointer and nowhere else: not around an enemy picked before the
  // drag, not where a hovered piece stands, and nowhere while the pointer is
  // over no drop tile.
  void aDraggedPieceIsPreviewedOnlyUnderThePointer() {
    auto lance = put<EnemyLancePieceData>({3, 0});
    screen().selectCoord(Coord{3, 0});
    QCOMPARE(focus().selectedPiece(), PiecePtr(lance));
    QVERIFY(!previewedTiles().empty());

    const auto offered = state().shop.slots[1];
    beginDrag(offered);
    QVERIFY2(previewedTiles().empty(), "over no drop tile, nothing is previewed");
    board().enter(-1, 0);
    const std::unordered_set<Coord> fromTheTile = movesFrom(*offered->data, {-1, 0});
    QVERIFY(!fromTheTile.empty());
    QCOMPARE(previewedTiles(), fromTheTile);
    screen().hoverPiece(modelOf(king()));
    QCOMPARE(previewedTiles(), fromTheTile);
    screen().hoverPiece(static_cast<PieceModel*>(nullptr));
    QCOMPARE(previewedTiles(), fromTheTile);
    board().leave();
    board().enter(0, 1);
    QCOMPARE(previewedTiles(), movesFrom(*offered->data, {0, 1}));
    board().leave();
    QVERIFY(previewedTiles().empty());
    endDrag();
  }

  // Every kind the shop offers shows its preview while dragged over a drop
  // tile, wherever its moves reach.
  void everyKindIsPreviewedWhileDragged() {
    for (const auto& kind : PieceDataService::instance().playerPieces()) {
      if (kind->cost <= 0) continue;
      restartRound();
      state().pawns = 20;
      state().shop.slots[1] = std::make_shared<ShopPiece>(kind, 1);
      notifyChanged();
      beginDrag(state().shop.slots[1]);
      board().enter(0, -1);
      const std::unordered_set<Coord> expected = movesFrom(*kind, {0, -1});
      QVERIFY2(previewedTiles() == expected, kind->name.c_str());
      board().leave();
      endDrag();
    }
  }

  // The king, while it may step, can be dragged: its row says so, its steps
  // take it as drop tiles (through the controller's check), and the drop
  // steps it as a tap on the step would.
  void theKingIsDraggedOntoItsSteps() {
    auto kingRow = [&] {
      return board().pieces()->get(board().pieces()->indexOfKey(modelOf(king())->id()));
    };
    auto rook = put<PlayerRook1PieceData>({1, 0});
    QVERIFY(kingRow().value(QStringLiteral("draggable")).toBool());
    const int rookRow = board().pieces()->indexOfKey(modelOf(rook)->id());
    QVERIFY(!board().pieces()->get(rookRow).value(QStringLiteral("draggable")).toBool());

    PieceModel* model = modelOf(king());
    root_->dragDrop()->setDraggedObject(QVariant::fromValue(model), {});
    QVERIFY(tileAt({-1, 0}).value(QStringLiteral("kingMove")).toBool());
    QVERIFY(!tileAt({-1, 0}).value(QStringLiteral("dropTarget")).toBool());
    QVERIFY(board().willMoveKing(-1, 0, model));
    QVERIFY(!board().willMoveKing(1, 0, model));  // the rook stands there
    QVERIFY(!board().willMoveKing(3, 3, model));
    QVERIFY(!board().willMoveKing(-1, 0, modelOf(rook)));
    board().moveKing(-1, 0);
    root_->dragDrop()->clearDraggedObject();
    scheduler_.run();
    QCOMPARE(king()->coord, Coord(-1, 0));
    QVERIFY(game().commandLog().back().command == Command::moveKing({-1, 0}));
    // One step a turn: it cannot be dragged again.
    QVERIFY(!kingRow().value(QStringLiteral("draggable")).toBool());
    QVERIFY(!board().willMoveKing(-2, 0, model));
  }

  // The threats show what the coming turn's forecast says: the king's fate,
  // the player's pieces' losses and, on free tiles, what lands there; T
  // toggles them, Alt shows them while held, and leaving the window lets Alt
  // go. A rook that shields the king takes the frog's blow meant for it:
  // the king's threat goes, the rook's grows.
  void threatsFollowTheForecast() {
    put<EnemyFrogPieceData>({1, 1});
    auto threatOf = [&](Coord c) { return tileAt(c).value(QStringLiteral("threat")).toInt(); };
    auto damageOf = [&](Coord c) {
      return tileAt(c).value(QStringLiteral("threatDamage")).toInt();
    };
    QCOMPARE(threatOf({0, 0}), 0);

    GameHotkeys& keys = *round_->hotkeys();
    QVERIFY(keys.trigger(GameHotkeys::Action::ToggleThreats));
    QVERIFY(board().threatsShown());
    QCOMPARE(threatOf({0, 0}), 3);  // the king dies
    QVERIFY(tileAt({0, 0}).value(QStringLiteral("threatDies")).toBool());
    QCOMPARE(threatOf({2, 2}), 1);  // a free tile the frog strikes
    QCOMPARE(damageOf({2, 2}), 1);
    QCOMPARE(threatOf({1, 0}), 0);  // the frog only walks there

    auto rook = put<PlayerRook1PieceData>({2, 0});
    QCOMPARE(threatOf({0, 0}), 0);
    QCOMPARE(threatOf({2, 0}), 2);
    const TurnForecast forecast = forecastTurn(state());
    QCOMPARE(damageOf({2, 0}), forecast.find(rook->id)->damageTaken);
    QVERIFY(damageOf({2, 0}) >= 2);  // its own blow and the king's
    QVERIFY(!forecast.king()->dies);
    // The rook steps away: the king is open again.
    state().board.removePiece(rook);
    notifyChanged();
    QCOMPARE(threatOf({0, 0}), 3);
    QVERIFY(keys.trigger(GameHotkeys::Action::ToggleThreats));
    QCOMPARE(threatOf({0, 0}), 0);

    auto send = [](QEvent&& event) { QCoreApplication::sendEvent(qApp, &event); };
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCOMPARE(threatOf({0, 0}), 3);
    send(QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
    QCOMPARE(threatOf({0, 0}), 0);
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    send(QEvent(QEvent::ApplicationDeactivate));
    QVERIFY(!board().threatsShown());
  }

  // Every forecast number on the board is core's forecast of the turn: the
  // king's fate in words with its killers marked in order, each step tile's
  // figures against the turn played with the king there, and the words for
  // the tile a dragged piece is over.
  void theBoardShowsTheForecastOfTheRealTurn() {
    put<EnemyLancePieceData>({-3, 0});
    QCOMPARE(board().kingForecast(), QStringLiteral("Your king is safe this turn"));
    QCOMPARE(board().kingForecastLevel(), 0);
    state().pawns = 20;
    state().shop.slots[0] =
        std::make_shared<ShopPiece>(std::make_shared<PlayerHerbalist1PieceData>(), 0);
    notifyChanged();
    beginDrag(state().shop.slots[0]);
    board().enter(1, 0);
    QCOMPARE(board().dropForecast(), QStringLiteral("Herbalist here: your king dies (Herbalist)"));
    board().leave();
    endDrag();
    QCOMPARE(board().dropForecast(), QString());

    auto frog = put<EnemyFrogPieceData>({1, 1});
    auto rowOf = [&](const PiecePtr& p) {
      return board().pieces()->get(board().pieces()->indexOfKey(modelOf(p)->id()));
    };
    QCOMPARE(board().kingForecast(), QStringLiteral("Your king dies this turn: Frog"));
    QCOMPARE(board().kingForecastLevel(), 2);
    QCOMPARE(rowOf(frog).value(QStringLiteral("kingHarmOrder")).toInt(), 1);
    QVERIFY(rowOf(king()).value(QStringLiteral("forecastDies")).toBool());

    screen().selectPiece(king());
    int steps = 0;
    for (const Coord& c : game().kingMoveCoords()) {
      const TurnForecast there = forecastTurn(state(), Command::moveKing(c));
      const QVariantMap tile = tileAt(c);
      QVERIFY(tile.value(QStringLiteral("step")).toBool());
      QCOMPARE(tile.value(QStringLiteral("stepDies")).toBool(), there.king()->dies);
      QCOMPARE(tile.value(QStringLiteral("stepDamage")).toInt(), there.king()->damageTaken);
      ++steps;
    }
    QVERIFY(steps >= 5);
    // Off the frog's diagonals and out of the lance's reach: safe; in the
    // lance's line: dead.
    QVERIFY(!tileAt({0, -1}).value(QStringLiteral("stepDies")).toBool());
    QVERIFY(tileAt({-1, 0}).value(QStringLiteral("stepDies")).toBool());
    // Taking the safe step: once the command is carried out, the forecast is
    // of the round as the step left it.
    board().pressCoord(0, -1);
    scheduler_.run();
    QCOMPARE(king()->coord, Coord(0, -1));
    QVERIFY(!game().commandInFlight());
    QCOMPARE(board().kingForecast(), QStringLiteral("Your king is safe this turn"));
    screen().selectPiece(nullptr);
  }

  // A Herbalist leeches whatever stands beside it: picked up, every tile it
  // could be placed on from which it would hit the king is marked loud, one
  // from which it would hit another piece is marked; previewed beside the
  // king, the king's tile says so. A piece that helps marks nothing.
  void friendlyFireIsMarked() {
    state().pawns = 20;
    put<PlayerRook1PieceData>({2, 1});
    auto herbalist = std::make_shared<ShopPiece>(std::make_shared<PlayerHerbalist1PieceData>(), 0);
    state().shop.slots[0] = herbalist;
    notifyChanged();
    auto placementHarm = [&](Coord c) {
      return tileAt(c).value(QStringLiteral("placementHarm")).toInt();
    };
    auto harm = [&](Coord c) { return tileAt(c).value(QStringLiteral("harm")).toInt(); };
    QCOMPARE(placementHarm({1, 0}), 0);

    // Hovered in the shop, then dragged: the same marks.
    focus().setFocusedPiece(herbalist);
    scheduler_.run();
    QCOMPARE(placementHarm({1, 0}), 2);
    QCOMPARE(placementHarm({1, 1}), 1);  // beside the rook
    QCOMPARE(placementHarm({-1, -1}), 0);
    focus().setFocusedPiece(nullptr);
    scheduler_.run();
    QCOMPARE(placementHarm({1, 0}), 0);

    root_->dragDrop()->setDraggedObject(QVariant::fromValue(modelOf(herbalist)), {});
    screen().selectPiece(herbalist);
    QCOMPARE(placementHarm({0, -1}), 2);
    QCOMPARE(harm({0, 0}), 0);
    board().enter(1, 0);
    QCOMPARE(harm({0, 0}), 2);
    QCOMPARE(harm({2, 1}), 0);
    board().leave();
    board().enter(1, 1);
    QCOMPARE(harm({0, 0}), 0);
    QCOMPARE(harm({2, 1}), 1);
    board().leave();
    root_->dragDrop()->clearDraggedObject();
    screen().selectPiece(nullptr);
    QCOMPARE(placementHarm({1, 0}), 0);

    // A minstrel helps its neighbours: nothing to warn of.
    state().shop.slots[0] =
        std::make_shared<ShopPiece>(std::make_shared<PlayerMinstrel1PieceData>(), 0);
    notifyChanged();
    focus().setFocusedPiece(state().shop.slots[0]);
    scheduler_.run();
    for (const QVariantMap& tile : rowsOf(*board().tiles()))
      QCOMPARE(tile.value(QStringLiteral("placementHarm")).toInt(), 0);
  }

  // Placing through the screen buys the piece; a refused placement is never
  // sent to the controller.
  void placingThroughTheScreen() {
    state().pawns = 20;
    auto offered = state().shop.slots[1];
    PieceModel* model = modelOf(offered);
    QVERIFY(!screen().canPlacePiece(3, 3, model));
    QVERIFY(screen().canPlacePiece(0, 1, model));
    const int cost = model->kind()->cost();
    board().accept(0, 1, model);
    scheduler_.run();
    QVERIFY(firstAtCoord(state().board.pieces, Coord{0, 1}));
    QCOMPARE(state().pawns, 20 - cost);
    QCOMPARE(state().shop.slots[1], nullptr);
  }

  // A drop the controller refuses says why, in its words, at the point it
  // was released, and changes nothing; so does a press on an offer the
  // player cannot pay for. A piece put back into its own place is no command.
  void aRefusedDropSaysWhyWhereItLanded() {
    state().pawns = 20;
    auto offered = state().shop.slots[1];
    PieceModel* model = modelOf(offered);
    QVERIFY(model);
    QSignalSpy atPointer(&screen(), &GameScreenState::refusedAt);
    QSignalSpy toast(&screen(), &GameScreenState::commandRefused);
    const QPointF at(120, 340);
    struct Case {
      Coord coord;
      const char* reason;
    };
    for (const Case& c :
         {Case{{3, 3}, "Place next to your king or a flag"}, Case{{0, 0}, "That tile is taken"}}) {
      atPointer.clear();
      screen().dropPiece(static_cast<int>(c.coord.x), static_cast<int>(c.coord.y), model, at);
      QCOMPARE(atPointer.count(), 1);
      QCOMPARE(atPointer.at(0).at(0).toString(), QString::fromUtf8(c.reason));
      QCOMPARE(atPointer.at(0).at(1).toPointF(), at);
    }
    scheduler_.run();
    QCOMPARE(toast.count(), 0);
    QCOMPARE(state().pawns, 20);
    QCOMPARE(state().shop.slots[1], offered);

    atPointer.clear();
    state().pawns = 0;
    notifyChanged();
    screen().explainPurchase(model, at);
    QCOMPARE(atPointer.count(), 1);
    QCOMPARE(atPointer.at(0).at(0).toString(),
             QStringLiteral("Not enough pawns to buy the %1: it costs %2")
                 .arg(model->kind()->name())
                 .arg(model->kind()->cost()));

    atPointer.clear();
    auto kept = std::make_shared<InventoryPiece>(std::make_shared<PlayerScout1PieceData>(), 0);
    state().inventory.slots[0] = kept;
    notifyChanged();
    PieceModel* keptModel = modelOf(kept);
    QVERIFY(keptModel);
    screen().dropIntoInventory(0, keptModel, at);
    screen().dropPiece(0, 1, keptModel, at);
    scheduler_.run();
    QCOMPARE(atPointer.count(), 0);
    QVERIFY(firstAtCoord(state().board.pieces, Coord{0, 1}));
  }

  // With one tile left beside the king, the piece being placed marks it; a
  // spell, which leaves nothing behind, does not. Once the tile is taken the
  // turn bar says the king is boxed in, in the controller's words.
  void aKingAboutToBeBoxedInIsWarnedOf() {
    for (const Coord c : {Coord{-1, -1}, Coord{0, -1}, Coord{1, -1}, Coord{-1, 0}, Coord{1, 0},
                          Coord{-1, 1}, Coord{1, 1}})
      put<PlayerRook1PieceData>(c);
    auto kept = std::make_shared<InventoryPiece>(std::make_shared<PlayerScout1PieceData>(), 0);
    auto spell = std::make_shared<InventoryPiece>(std::make_shared<PlayerLassoPieceData>(), 1);
    state().inventory.slots[0] = kept;
    state().inventory.slots[1] = spell;
    notifyChanged();
    const auto boxesIn = [&](Coord c) {
      return tileAt(c).value(QStringLiteral("boxesIn")).toBool();
    };
    QCOMPARE(round_->turnBar()->warning(), QString());
    QVERIFY(!boxesIn({0, 1}));
    screen().selectPiece(kept);
    scheduler_.run();
    QVERIFY(boxesIn({0, 1}));
    screen().selectPiece(spell);
    scheduler_.run();
    QVERIFY(!boxesIn({0, 1}));
    screen().selectPiece(nullptr);
    scheduler_.run();
    QVERIFY(!boxesIn({0, 1}));

    screen().dropPiece(0, 1, modelOf(kept), QPointF(1, 1));
    scheduler_.run();
    QCOMPARE(round_->turnBar()->warning(), QString::fromUtf8(GameProvider::kBoxedInWarning));
  }

  // The turn bar's title and its line ahead follow the schedule, the final
  // turn's replays and the boss's health, which change with the index held.
  void theTurnBarSaysWhatTheRoundIsHeadingFor() {
    struct Row {
      int index, finalEnded, bossHp;  // bossHp 0: no boss on the board
      QString title, outlook;
    };
    BoardPiecePtr boss;
    const QList<Row> rows{
        {0, 0, 0, "Turn 0", QStringLiteral("Wave this turn \u00B7 Boss in 24")},
        {3, 0, 0, "Turn 3", QStringLiteral("Wave next turn \u00B7 Boss in 21")},
        {6, 0, 0, "Turn 6", QStringLiteral("Wave in 2 turns \u00B7 Boss in 18")},
        {23, 0, 0, "Turn 23", "Boss wave next turn"},
        {24, 0, 0, "Turn 24", "Boss wave this turn"},
        {25, 0, 10, "Final turn", QStringLiteral("Slay the False King: 10/10 hit points")},
        {25, 0, 7, "Final turn", QStringLiteral("Slay the False King: 7/10 hit points")},
        {25, 2, 7, "Final turn, 3rd try", QStringLiteral("Slay the False King: 7/10 hit points")},
    };
    for (const Row& r : rows) {
      state().turnIndex = r.index;
      state().finalTurnsEnded = r.finalEnded;
      if (r.bossHp && !boss) boss = put<EnemyBossPieceData>({2, 2});
      if (boss) boss->hp = r.bossHp;
      notifyChanged();
      QCOMPARE(round_->turnBar()->turnText(), r.title);
      QCOMPARE(round_->turnBar()->outlook(), r.outlook);
    }
    // The route's turn counts each replay of the final turn, as the round's
    // statistics do.
    QCOMPARE(round_->turnNumber(), 28);
  }

  // Every handler of the screen reaches the round as a command of
  // the controller, its piece named by the slot it sits in, so the round's
  // log holds all the player did; a piece that has left its slot names none.
  void handlersIssueCommands() {
    state().pawns = 40;
    const auto placeOf = [](SlotBarModel* bar, int slot) {
      for (const QVariantMap& row : rowsOf(*bar->places())) {
        if (row.value(QStringLiteral("slot")).toInt() == slot)
          return row.value(QStringLiteral("piece")).value<PieceModel*>();
      }
      return static_cast<PieceModel*>(nullptr);
    };
    PieceModel* offered = placeOf(round_->shop(), 1);
    QVERIFY(offered);
    screen().addPieceToInventory(1, offered);
    scheduler_.run();
    // Bought: its shop slot is empty, so it names no command.
    QVERIFY(!screen().canPlacePiece(0, 1, offered));
    screen().placePiece(0, 1, offered);
    PieceModel* kept = placeOf(round_->inventory(), 1);
    QVERIFY(kept);
    board().accept(1, 0, kept);
    screen().selectCoord(Coord{-1, -1});
    screen().upgradeShop();
    screen().upgradeInventory();
    screen().rerollShop();
    scheduler_.run();
    screen().beginTurn();
    scheduler_.run();

    using Bar = Command::Bar;
    std::vector<Command> issued;
    for (const LoggedCommand& entry : game().commandLog()) issued.push_back(entry.command);
    const std::vector<Command> expected{
        Command::addPieceToInventory(Bar::shop, 1, 1),
        Command::placePiece(Bar::inventory, 1, {1, 0}),
        Command::moveKing({-1, -1}),
        Command::upgradeShop(),
        Command::upgradeInventory(),
        Command::rerollShop(),
        Command::beginTurn(),
    };
    QVERIFY(issued == expected);
  }

  // Effect icons show persistent effects only.
  void instantEffectsNeverShow() {
    auto rook = put<PlayerRook1PieceData>({1, 0});
    rook->effects.push_back(
        std::make_shared<AppliedEffect>(PoisonEffectData::instance(), king(), rook, 2));
    rook->effects.push_back(
        std::make_shared<AppliedEffect>(InstantDamageEffectData::instance(), king(), rook, 3));
    notifyChanged();
    PieceModel* model = modelOf(rook);
    QCOMPARE(model->effects()->count(), 1);
    QCOMPARE(model->effects()->get(0).value(QStringLiteral("name")).toString(),
             QString::fromStdString(PoisonEffectData::instance()->name));
    QCOMPARE(model->effects()->get(0).value(QStringLiteral("strength")).toInt(), 2);
  }

  // The bars: labels, upgrades, locked places and what may be bought.
  void barsFollowTheRound() {
    SlotBarModel& shop = *round_->shop();
    SlotBarModel& inventory = *round_->inventory();
    QCOMPARE(shop.label(), QStringLiteral("Shop (Lv. 1)"));
    QCOMPARE(inventory.label(), QStringLiteral("Inventory (Lv. 0)"));
    QCOMPARE(shop.places()->count(), 5);
    QCOMPARE(inventory.places()->count(), 6);
    auto locked = [](SlotBarModel& bar) {
      QList<bool> out;
      for (const QVariantMap& row : rowsOf(*bar.places()))
        out.append(row.value(QStringLiteral("locked")).toBool());
      return out;
    };
    QCOMPARE(locked(shop), (QList<bool>{false, false, true, true, true}));
    QCOMPARE(locked(inventory), (QList<bool>{false, false, true, true, true, true}));
    state().pawns = 0;
    notifyChanged();
    QVERIFY(!shop.places()->get(0).value(QStringLiteral("canBuy")).toBool());
    QVERIFY(!screen().canRerollShop());
    state().pawns = 3;
    notifyChanged();
    QVERIFY(screen().canRerollShop());
    QCOMPARE(shop.upgradePrice(), 3);
    QVERIFY(shop.showUpgrade());
  }

  // The turn bar's control: 1× → 2× → 4× → skip → 1×, each with its label
  // and the share of their length the board's animations play.
  void playbackSpeedCyclesThroughItsList() {
    PlaybackModel& playback = *round_->playback();
    QCOMPARE(playback.speed(), PlaybackModel::Speed::X1);
    QCOMPARE(playback.label(), QStringLiteral("1×"));
    QSignalSpy changed(&playback, &PlaybackModel::changed);
    QStringList labels;
    QList<double> scales;
    for (int i = 0; i < 4; ++i) {
      playback.cycle();
      labels.append(playback.label());
      scales.append(playback.animationScale());
    }
    QCOMPARE(labels, (QStringList{"2×", "4×", "skip", "1×"}));
    QCOMPARE(scales, (QList<double>{0.5, 0.25, 0.0, 1.0}));
    QCOMPARE(changed.count(), 4);
    playback.setSpeed(static_cast<PlaybackModel::Speed>(7));
    QCOMPARE(playback.speed(), PlaybackModel::Speed::X1);
    QCOMPARE(changed.count(), 4);
  }

  // A round starts at the options' speed and plays its turns at it; the
  // control then changes that round only, never the default.
  void aRoundStartsAtTheDefaultSpeedAndKeepsItsOwn() {
    setDefaultSpeed(PlaybackSpeed::x2);
    restartRound();
    PlaybackModel& playback = *round_->playback();
    QCOMPARE(playback.speed(), PlaybackModel::Speed::X2);

    // A king-only turn, 1400 ms at 1×.
    state().turnIndex = 1;
    std::int64_t start = scheduler_.now();
    screen().beginTurn();
    scheduler_.run();
    QCOMPARE(scheduler_.now() - start, 700);

    playback.cycle();
    playback.cycle();
    QCOMPARE(playback.speed(), PlaybackModel::Speed::Skip);
    start = scheduler_.now();
    screen().beginTurn();
    scheduler_.run();
    QCOMPARE(state().turnIndex, 3);
    QCOMPARE(scheduler_.now(), start);
    QVERIFY2(root_->optionsStore().options().playbackSpeed == PlaybackSpeed::x2,
             "the default stays");
  }

  // A skipped turn shows where it ends: the screen hears nothing of the
  // states it passes through, then the end at once.
  void aSkippedTurnReachesTheScreenOnlyAtItsEnd() {
    round_->playback()->setPlaybackSpeed(PlaybackSpeed::skip);
    auto frog = put<EnemyFrogPieceData>({2, 0});
    QStringList told;
    QObject context;
    connect(round_.get(), &GameRouteState::changed, &context,
            [&] { told.append(round_->metaState()); });
    screen().beginTurn();
    scheduler_.run();
    QCOMPARE(state().turnIndex, 1);
    QVERIFY(!told.isEmpty());
    QVERIFY2(!told.contains(QStringLiteral("running")), qPrintable(told.join(u' ')));
    QVERIFY2(!(frog->coord == Coord{2, 0}), "the frog stepped in the turn");
    PieceModel* shown = modelOf(frog);
    QVERIFY(shown);
    for (const QVariantMap& row : rowsOf(*board().pieces())) {
      if (row.value(QStringLiteral("piece")).value<PieceModel*>() != shown) continue;
      QCOMPARE(row.value(QStringLiteral("coordX")).toInt(), frog->coord.x);
      QCOMPARE(row.value(QStringLiteral("coordY")).toInt(), frog->coord.y);
    }
  }

  // The pawn notes are read, not watched: a second at every speed, though a
  // skipped turn takes no time at all.
  void pawnNotesKeepTheirSecondAtEverySpeed() {
    round_->playback()->setPlaybackSpeed(PlaybackSpeed::skip);
    PawnsChangesModel notes;
    notes.setReactions(round_->reactions());
    state().turnIndex = 1;
    const std::int64_t start = scheduler_.now();
    screen().beginTurn();
    scheduler_.runUntil(start);
    QCOMPARE(state().turnIndex, 2);
    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.get(0).value(QStringLiteral("amount")).toInt(), 3);
    scheduler_.runUntil(start + 999);
    QCOMPARE(notes.count(), 1);
    scheduler_.runUntil(start + 1000);
    QCOMPARE(notes.count(), 0);
  }

  // The queue follows the turn order.
  void queueFollowsTheTurnOrder() {
    auto rook = put<PlayerRook1PieceData>({1, 0});
    auto frog = put<EnemyFrogPieceData>({3, 0});
    focus().setSelectedPiece(rook);
    const auto rows = rowsOf(*round_->queue());
    QCOMPARE(rows.size(), 3);
    QStringList order;
    for (const auto& row : rows) order.append(row.value(QStringLiteral("key")).toString());
    QStringList expected;
    for (const auto& piece : state().turnOrder)
      expected.append(QString::fromStdString(piece->idText()));
    QCOMPARE(order, expected);
    QVERIFY(rows[order.indexOf(QString::fromStdString(rook->idText()))]
                .value(QStringLiteral("selected"))
                .toBool());
    (void)frog;
  }
};

// The keyed list model turns each new list into removals, moves, insertions
// and per-row changes naming only the changed roles; it never resets.
struct TestRow {
  QString key;
  int a = 0, b = 0;
  static constexpr std::tuple kRoles{Role{"key", &TestRow::key}, Role{"a", &TestRow::a},
                                     Role{"b", &TestRow::b}};
};

class KeyedListModelTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void updatesInPlace() {
    KeyedListModel model(RowsOf<TestRow>{}, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    auto keys = [&] {
      QStringList out;
      for (const TestRow& row : model.rows<TestRow>()) out.append(row.key);
      return out;
    };

    using Rows = QList<TestRow>;
    model.setRows(Rows{{"x", 1, 1}, {"y", 2, 2}, {"z", 3, 3}});
    QCOMPARE(keys(), (QStringList{"x", "y", "z"}));
    model.setRows(Rows{{"x", 1, 1}, {"y", 2, 5}, {"z", 3, 3}});
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.last().at(0).toModelIndex().row(), 1);
    QCOMPARE(changes.last().at(2).value<QList<int>>(), QList<int>{Qt::UserRole + 2});
    const int insertsBefore = int(inserts.count());
    model.setRows(Rows{{"z", 3, 3}, {"x", 1, 1}, {"w", 0, 0}});
    QCOMPARE(keys(), (QStringList{"z", "x", "w"}));
    QCOMPARE(removes.count(), 1);
    QCOMPARE(moves.count(), 1);
    QCOMPARE(inserts.count(), insertsBefore + 1);
    QCOMPARE(model.get(2).value(QStringLiteral("a")).toInt(), 0);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, model.setRows(QList<PieceEffectRow>{}));
    model.setRows(Rows{});
    QCOMPARE(model.count(), 0);
    QCOMPARE(resets.count(), 0);
  }
};

int main(int argc, char** argv) {
  morvane::app::prepareProcess();
  QGuiApplication app(argc, argv);
  int status = 0;
  {
    KeyedListModelTest keyed;
    status |= QTest::qExec(&keyed, argc, argv);
  }
  {
    GameScreenTest screen;
    status |= QTest::qExec(&screen, argc, argv);
  }
  return status;
}

#pragma pop_macro("slots")

#include "game_screen_test.moc"
