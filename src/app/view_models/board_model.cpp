/*
 * Turns the state of a round into the rows and forecast texts a board view draws. Signals from the
 * round's feed, the focus store and the drag provider lead to sync(), which gathers the moves,
 * visible tiles, canvas frame and forecasts in that order, since each step builds on the ones
 * before. It packs what it read into input structs, compares them with those of the last pass and
 * rebuilds a list only when they differ. User input goes the other way: taps, hovers and drops are
 * handed to the screen state or the focus store, and no rows are touched here.
 */
#include "view_models/board_model.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "data/pieces/king_and_boss.h"
#include "game_headers.h"
#include "models/effect_data.h"
#include "models/piece_search.h"
#include "providers/drag_drop_provider.h"
#include "services/forecast.h"
#include "services/game_service.h"
#include "view_models/content_models.h"
#include "view_models/forecast_text.h"
#include "view_models/game_focus_provider.h"
#include "view_models/game_screen_state.h"
#include "view_models/palette.h"
#include "view_models/round_context.h"
#include "view_models/turn_forecasts.h"

namespace morvane::app {

namespace {

constexpr Color kInvalidMoveColor = palette::kInert;

// An invalid move takes the inert colour whatever its effect is; any other target type takes the
// effect's own colour. Both pass through the palette.
Color moveColor(const Move& m) {
  return palette::content(m.targetType == MoveTargetType::invalid ? kInvalidMoveColor
                                                                  : m.effect.data->color);
}

// The larger of the two axis distances, so it gives the radius of the square around b that reaches
// a: (2,-3) seen from (0,0) is 3, and a canvas holding it is 2 * 3 + 1 = 7 tiles wide.
std::int64_t chebyshev(Coord a, Coord b) {
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

}  // namespace

// The round and the screen are kept as references, so both must outlive the model. The three list
// models are children of this object and are deleted with it.
BoardModel::BoardModel(const RoundContext& round, GameScreenState& screen, QObject* parent)
    : QObject(parent),
      round_(round),
      screen_(screen),
      tiles_(new KeyedListModel(RowsOf<BoardTileRow>{}, this)),
      piecesModel_(new KeyedListModel(RowsOf<BoardPieceRow>{}, this)),
      arrows_(new KeyedListModel(RowsOf<ChainArrowRow>{}, this)),
      forecasts_(std::make_unique<TurnForecasts>(round.game)) {
  connect(&round.feed, &RoundFeed::changed, this, &BoardModel::sync);
  connect(&round.focus, &GameFocusProvider::changed, this, &BoardModel::sync);
  // A round may come without a drag provider; nothing is connected then.
  if (round.drag) connect(round.drag, &DragDropProvider::changed, this, &BoardModel::sync);
  // The moves' colours are the palette's: a new one draws the tiles again.
  PaletteModel::onChange(this, [this] {
    // The stored inputs hold effect pointers, not colours, so after a palette change they would
    // compare equal and the old colours would stay. Dropping them forces the tiles and arrows to
    // be rebuilt.
    tileInputs_.reset();
    sync();
  });
  // No signal has come yet, so the lists are filled once by hand. This needs forecasts_ to exist
  // already.
  sync();
}

// Defined here because the header only declares TurnForecasts, and the unique_ptr needs the full
// type to delete it.
BoardModel::~BoardModel() = default;

// Builds the text once per coordinate, (3,-1) giving "3,-1", and returns a reference into the map.
// Adding entries to an unordered_map leaves references valid, so two calls can be used in one
// expression.
const QString& BoardModel::keyOf(Coord c) {
  auto [it, made] = keys_.try_emplace(c);
  if (made) it->second = QStringLiteral("%1,%2").arg(c.x).arg(c.y);
  return it->second;
}

// Safe to call at any time and as often as wanted: with unchanged inputs it sets no rows and emits
// nothing. The frame fields are updated midway, because the column and row helpers used further
// down read them.
void BoardModel::sync() {
  const GameProvider& game = round_.game;
  const Board& board = game.gameState().board;
  const GameFocusProvider& focus = round_.focus;
  PieceModel* dragged = round_.draggedPiece();
  const PiecePtr draggedPiece = dragged ? dragged->piece() : nullptr;
  const BoardPiecePtr king = firstKing(board.pieces);
  const bool kingDragged = draggedPiece && samePiece(draggedPiece, king);
  // A dragged piece is previewed from the drop tile under the pointer and
  // nowhere else, whatever was picked or hovered before the drag began.
  const PiecePtr active = draggedPiece ? draggedPiece : focus.activePiece();
  const std::optional<Coord> activeCoord =
      draggedPiece ? focus.dropCoord() : focus.activePieceCoord();
  // The chains once: the moves are their steps in order, and the arrows
  // join consecutive steps.
  std::vector<std::vector<Move>> activeChains;
  // During a drag the chains are worked out from the drop tile instead of the focus store. With no
  // tile under the pointer, or while a piece is acting, they stay empty and no moves are
  // previewed.
  if (!draggedPiece) {
    activeChains = focus.activePieceMoveChains();
  } else if (activeCoord && !game.gameState().actingPiece) {
    activeChains =
        GameService::instance().getPieceMoveChains(board, *draggedPiece->data, *activeCoord);
  }
  std::vector<Move> activeMoves;
  TileInputs in;
  in.center = board.center;
  in.size = board.size;
  // The chains are flattened for the tiles, but their lengths are kept for the comparison: moves
  // A, B, C split as [A,B],[C] give the arrow A to B, split as [A],[B,C] the arrow B to C.
  for (const auto& chain : activeChains) {
    activeMoves.insert(activeMoves.end(), chain.begin(), chain.end());
    in.chainLengths.push_back(chain.size());
  }
  for (const Move& m : activeMoves) {
    in.moves.emplace_back(m.coord, m.effect.data.get(), m.effect.strength,
                          static_cast<int>(m.targetType));
  }

  // Visible tiles: the board, then pieces standing off it, then the tiles the
  // active piece's moves reach.
  in.visible = board.coords();
  std::unordered_set<Coord> seen(in.visible.begin(), in.visible.end());
  for (const auto& piece : board.pieces) {
    // The insert into `seen` both tests and records, so a coordinate already listed does not get a
    // second tile with the same key.
    if (!board.inOuterBounds(piece->coord) && seen.insert(piece->coord).second)
      in.visible.push_back(piece->coord);
  }
  std::int64_t fitExtent = 0;
  // Measured before the move tiles join the visible list, so that previews cannot widen the fitted
  // view.
  for (const Coord& c : in.visible) fitExtent = std::max(fitExtent, chebyshev(c, board.center));
  for (const Move& m : activeMoves) {
    if (seen.insert(m.coord).second) in.visible.push_back(m.coord);
  }
  // Starts from the fitted extent and can only grow. With tiles up to 3 from the centre and a move
  // reaching 5, fitSide is 7 and side is 11.
  std::int64_t extent = fitExtent;
  for (const Move& m : activeMoves) extent = std::max(extent, chebyshev(m.coord, board.center));

  // Must be compared before the fields below are overwritten. The signal itself waits until the
  // end of the function.
  const bool changedFrame = center_ != board.center || size_ != board.size || extent_ != extent ||
                            fitExtent_ != fitExtent;
  center_ = board.center;
  size_ = board.size;
  extent_ = static_cast<int>(extent);
  fitExtent_ = static_cast<int>(fitExtent);
  // Shifts the centre to column `extent`, so no visible tile gets a negative column. With centre x
  // 2 and extent 5, x = -3 is column 0, x = 2 column 5 and x = 7 column 10, the last of 11.
  auto colOf = [&](Coord c) { return static_cast<int>(c.x - center_.x + extent); };
  auto rowOf = [&](Coord c) { return static_cast<int>(c.y - center_.y + extent); };

  // The tiles a piece may be placed on, asked once.
  std::optional<std::vector<Coord>> placementCoords;
  // Fetched on first use and kept for the rest of this pass, as both the drop targets and the
  // placement forecasts may need the list, and often neither does.
  auto placementTiles = [&]() -> const std::vector<Coord>& {
    if (!placementCoords) placementCoords = game.getPiecePlacementCoords();
    return *placementCoords;
  };
  if (dragged && !kingDragged) in.dropTargets = placementTiles();
  // With the king itself picked, its steps stay tappable: the previews
  // show where it may go, and a tap there takes it. The king dragged is
  // dropped on them.
  const std::vector<Coord> kingSteps = game.kingMoveCoords();
  // King steps are offered while the king is dragged, or with no drag when nothing or the king
  // itself is active. Another active piece hides them.
  if (kingDragged || (!dragged && (!active || samePiece(active, king)))) in.kingMoves = kingSteps;
  in.arrows = draggedPiece ? activeCoord.has_value()
                           : focus.selectedPieceCoord() || focus.focusedPieceCoord();

  // The forecasts: the turn as it stands, after each step the king may take
  // (shown on the steps), and after placing the piece being placed on each
  // tile it may go to. Each is played once per state of the round.
  const TurnForecast* now = forecasts_->now();
  // `now` is null when there is no forecast; the threats, steps and placements are then left empty
  // and the king's level becomes -1.
  if (now && threatsShown()) {
    for (const PieceForecast& f : now->pieces) {
      if (!f.player || f.arrived) continue;
      BoardModel::TileInputs::Threat t{f.from, f.king ? 3 : 2, f.damageTaken, f.dies, {}};
      for (const auto& [effect, strength] : f.effectsGained) {
        // Only harm that is not summed is listed as an effect; the rest is left to the damage
        // number.
        if (const auto harm = harmOf(*effect); harm && !harm->summed)
          t.effects.emplace_back(effect, strength);
      }
      // A piece that loses nothing, survives and gains no such effect leaves its tile unmarked.
      if (t.damage > 0 || t.dies || !t.effects.empty()) in.threats.push_back(std::move(t));
    }
    if (const auto* free = forecasts_->freeTiles()) {
      for (const FreeTileHarm& tile : *free)
        in.threats.push_back({tile.coord, 1, tile.damage, false, tile.effects});
    }
  }
  if (now) {
    for (const Coord& c : in.kingMoves) {
      // A step whose forecast is missing, or has no king in it, is left out, so its tile keeps
      // `step` false instead of showing a harmless zero.
      if (const TurnForecast* there = forecasts_->afterStep(c); there && there->king())
        in.steps.push_back({c, there->king()->damageTaken, there->king()->dies});
    }
  }
  // The player's pieces the active piece's own blows hurt this turn: from
  // where it stands, or for a piece being placed, from the tile under the
  // pointer.
  const PiecePtr placing = dragged ? dragged->piece() : active;
  // Only a piece still in the shop or the inventory can be placed, and never the king.
  const bool placeable =
      placing && !samePiece(placing, king) &&
      (placing->place() == Piece::Place::shop || placing->place() == Piece::Place::inventory);
  const TurnForecast* activeTurn = nullptr;
  const PieceForecast* activeForecast = nullptr;
  // A piece being placed is looked up as the planned piece of the turn forecast for its tile;
  // otherwise the active piece is found by id in the turn as it stands. `activeTurn` is read again
  // after further afterPlacing calls below, so the forecasts must stay alive and in place for the
  // whole pass.
  if (placeable && activeCoord) {
    activeTurn = forecasts_->afterPlacing(placing, *activeCoord);
    if (activeTurn) activeForecast = activeTurn->planned();
  } else if (active && now) {
    activeTurn = now;
    activeForecast = now->find(active->id);
  }
  if (activeForecast && activeForecast->player) {
    for (const Uuid& id : activeForecast->hits) {
      const PieceForecast* hit = activeTurn->find(id);
      if (!hit || !hit->player) continue;
      in.hits.emplace_back(hit->from, hit->king ? 2 : 1);
    }
  }
  // For a piece being placed, every tile it could go to: what placing it
  // there changes about the turn. A shop piece the player cannot pay for is
  // never placed: its placements are refused, and nothing is forecast.
  std::optional<ForecastChange> dropChange;
  const TurnForecast* dropTurn = nullptr;
  if (placeable && now && screen_.canPlace()) {
    for (const Coord& c : placementTiles()) {
      const TurnForecast* there = forecasts_->afterPlacing(placing, c);
      if (!there) continue;
      const ForecastChange change = compareForecasts(*now, *there);
      // Harm to the king outranks harm to an ally. A placement that harms nobody and does not save
      // the king is not recorded here, though it may still be listed as boxing the king in.
      const int harm = change.harmsKing() ? 2 : change.harmsAlly() ? 1 : 0;
      if (harm || change.kingSaved) in.placements.push_back({c, harm, change.kingSaved});
      if (change.boxesInKing) in.boxesIn.push_back(c);
      // The change and its turn are set together, so the drop text below may use both once
      // `dropChange` holds a value. It stays empty when the pointer is on a tile the piece cannot
      // go to.
      if (dragged && activeCoord && *activeCoord == c) {
        dropChange = change;
        dropTurn = there;
      }
    }
  }
  // Runs on every pass, outside the comparisons below, and may emit forecastChanged before the
  // rows are replaced.
  setForecastTexts(
      now ? kingForecastText(*now) : QString(),
      !now || !now->king()           ? -1
      : now->king()->dies            ? 2
      : now->king()->damageTaken > 0 ? 1
                                     : 0,
      activeForecast && !dragged ? pieceForecastText(*activeTurn, *activeForecast) : QString(),
      dropChange ? dropForecastText(*placing->data, *dropTurn, *dropChange) : QString());

  // A new value that the tile or arrow rows depend on must also go into TileInputs, or a change to
  // it alone will not redraw them.
  if (!tileInputs_ || !(*tileInputs_ == in)) {
    auto contains = [](const std::vector<Coord>& list, Coord c) {
      return std::find(list.begin(), list.end(), c) != list.end();
    };
    QList<BoardTileRow> tileRows;
    tileRows.reserve(static_cast<qsizetype>(in.visible.size()));
    for (const Coord& c : in.visible) {
      int neighbours = 0;
      // The order of the offsets fixes the meaning of the bits: up, right, down, left. A tile with
      // visible neighbours only to the right and below gets 2 + 4 = 6. Tiles shown just for a move
      // count as neighbours too.
      const Coord around[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
      for (int bit = 0; bit < 4; ++bit) {
        if (seen.count(c + around[bit])) neighbours |= 1 << bit;
      }
      QVariantList moves;
      bool anyValid = false;
      bool firstValid = false;
      for (const Move& m : activeMoves) {
        if (m.coord != c) continue;
        const bool valid = m.targetType == MoveTargetType::valid;
        // Has to run before the append below, while an empty list still marks the first move on
        // this tile.
        if (moves.isEmpty()) firstValid = valid;
        anyValid = anyValid || valid;
        moves.append(QVariantMap{
            {QStringLiteral("color"), colorText(moveColor(m))},
            {QStringLiteral("strength"), m.effect.strength},
            {QStringLiteral("icon"), glyphToMap(m.effect.data->icon)},
            {QStringLiteral("invalid"), m.targetType == MoveTargetType::invalid},
        });
      }
      int threat = 0, threatDamage = 0;
      bool threatDies = false;
      QVariantList threatEffects;
      for (const auto& t : in.threats) {
        if (t.coord != c) continue;
        threat = t.level;
        threatDamage = t.damage;
        threatDies = t.dies;
        for (const auto& [effect, strength] : t.effects) {
          threatEffects.append(QVariantMap{
              {QStringLiteral("icon"), glyphToMap(effect->icon)},
              {QStringLiteral("strength"), strength},
          });
        }
      }
      int harm = 0, placementHarm = 0;
      bool placementSaves = false;
      for (const auto& [coord, level] : in.hits) {
        // When several hits name the same tile, the highest level wins.
        if (coord == c) harm = std::max(harm, level);
      }
      for (const auto& placement : in.placements) {
        if (placement.coord != c) continue;
        placementHarm = placement.harm;
        placementSaves = placement.saves;
      }
      const auto step = std::find_if(in.steps.begin(), in.steps.end(),
                                     [&](const auto& st) { return st.coord == c; });
      // The light test also holds for negative coordinates: (-1,1) sums to 0 and is light, while
      // (-1,0) leaves a remainder of -1 and is dark.
      tileRows.append({.key = keyOf(c),
                       .coordX = static_cast<int>(c.x),
                       .coordY = static_cast<int>(c.y),
                       .col = colOf(c),
                       .row = rowOf(c),
                       .light = (c.x + c.y) % 2 == 0,
                       .outer = !board.inInnerBounds(c),
                       .neighbours = neighbours,
                       .dropTarget = contains(in.dropTargets, c),
                       .kingMove = contains(in.kingMoves, c),
                       .moves = moves,
                       .pulse = anyValid,
                       .pulseBorder = firstValid,
                       .threat = threat,
                       .threatDamage = threatDamage,
                       .threatDies = threatDies,
                       .threatEffects = threatEffects,
                       .harm = harm,
                       .placementHarm = placementHarm,
                       .placementSaves = placementSaves,
                       .step = step != in.steps.end(),
                       .stepDamage = step != in.steps.end() ? step->damage : 0,
                       .stepDies = step != in.steps.end() && step->dies,
                       .boxesIn = contains(in.boxesIn, c)});
    }
    tiles_->setRows(tileRows);

    // Chain arrows: only while a tile is selected or focused.
    QList<ChainArrowRow> arrowRows;
    // When arrows are off the list stays empty, and setting it below clears those drawn before.
    if (in.arrows) {
      QSet<QString> keys;
      for (const auto& chain : activeChains) {
        // Written as i + 1 < size because size() - 1 would wrap around for an empty chain. A chain
        // of one move gives no arrow.
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
          const Coord from = chain[i].coord;
          const Move& to = chain[i + 1];
          // Chains often share their first steps; the key lets each be drawn once. The colour is
          // part of it, so the same step in another colour gets its own arrow.
          const QString key = keyOf(from) + QLatin1Char('>') + keyOf(to.coord) + QLatin1Char('/') +
                              colorText(moveColor(to));
          if (keys.contains(key)) continue;
          keys.insert(key);
          // Rows grow downwards, so angles run clockwise: a step right is 0, down 90, left 180 and
          // up -90.
          const double angle =
              std::atan2(double(to.coord.y - from.y), double(to.coord.x - from.x)) * 180.0 /
              std::numbers::pi;
          // The arrow's colour at half strength (127.5 rounded).
          const Color color = (moveColor(to) & 0x00FFFFFFu) | 0x80000000u;
          arrowRows.append({.key = key,
                            .fromCol = colOf(from),
                            .fromRow = rowOf(from),
                            .toCol = colOf(to.coord),
                            .toRow = rowOf(to.coord),
                            .angle = angle,
                            .color = colorText(color)});
        }
      }
    }
    arrows_->setRows(arrowRows);
    // `in` is moved from here and must not be read afterwards; the piece section below uses
    // `kingSteps` instead.
    tileInputs_ = std::move(in);
  }

  const auto focusedPiece = asBoardPiece(focus.focusedPiece());
  // The extent belongs to the inputs because a wider preview shifts every column and row: with the
  // extent going from 3 to 5, a piece in column 3 moves to column 5 without having moved on the
  // board.
  PieceInputs pieces{{},
                     {},
                     focus.selectedPieceCoord(),
                     focusedPiece ? std::optional<Coord>(focusedPiece->coord) : std::nullopt,
                     extent_,
                     !kingSteps.empty()};
  pieces.pieces.reserve(board.pieces.size());
  const PieceForecast* kingForecast = now ? now->king() : nullptr;
  for (const auto& piece : board.pieces) {
    pieces.pieces.emplace_back(round_.pieces.get(piece), piece->coord);
    PieceForecastInput f;
    if (const PieceForecast* p = now ? now->find(piece->id) : nullptr) {
      f = {true, p->hpAfter, p->dies, 0};
      if (kingForecast) {
        const auto& by = kingForecast->harmedBy;
        // Stored counting from 1, so that 0 can mean the piece does not harm the king: the first
        // entry of `harmedBy` gets 1.
        if (auto it = std::find(by.begin(), by.end(), piece->id); it != by.end())
          f.kingHarmOrder = static_cast<int>(it - by.begin()) + 1;
      }
    }
    // Added for each piece, even with no forecast, because the two vectors are read by the same
    // index below.
    pieces.forecasts.push_back(f);
  }
  if (!pieceInputs_ || !(*pieceInputs_ == pieces)) {
    QList<BoardPieceRow> pieceRows;
    pieceRows.reserve(static_cast<qsizetype>(pieces.pieces.size()));
    for (std::size_t i = 0; i < pieces.pieces.size(); ++i) {
      const auto& [model, coord] = pieces.pieces[i];
      const PieceForecastInput& f = pieces.forecasts[i];
      pieceRows.append({.key = model->id(),
                        .piece = model,
                        .coordX = static_cast<int>(coord.x),
                        .coordY = static_cast<int>(coord.y),
                        .col = colOf(coord),
                        .row = rowOf(coord),
                        .selected = pieces.selected && *pieces.selected == coord,
                        .focused = pieces.focused && *pieces.focused == coord,
                        .draggable = pieces.kingSteps && samePiece(model->piece(), king),
                        .forecast = f.shown,
                        .king = samePiece(model->piece(), king),
                        .forecastHp = f.hp,
                        .forecastDies = f.dies,
                        .kingHarmOrder = f.kingHarmOrder});
    }
    piecesModel_->setRows(pieceRows);
    pieceInputs_ = std::move(pieces);
  }

  // Sent last, so whoever reacts to the new frame finds rows already placed in it.
  if (changedFrame) emit changed();
}

// The four values share one signal, sent once and only if at least one of them differs, after all
// of them are stored.
void BoardModel::setForecastTexts(QString king, int kingLevel, QString piece, QString drop) {
  if (king == kingForecast_ && kingLevel == kingForecastLevel_ && piece == pieceForecast_ &&
      drop == dropForecast_)
    return;
  kingForecast_ = std::move(king);
  kingForecastLevel_ = kingLevel;
  pieceForecast_ = std::move(piece);
  dropForecast_ = std::move(drop);
  emit forecastChanged();
}

// The threats are gathered inside sync(), so flipping the flag alone would leave the tiles as they
// were.
void BoardModel::toggleThreats() {
  threatsToggled_ = !threatsToggled_;
  emit threatsChanged();
  sync();
}

void BoardModel::setThreatsHeld(bool held) {
  if (held == threatsHeld_) return;
  const bool was = threatsShown();
  threatsHeld_ = held;
  emit threatsChanged();
  // With the toggle already on, pressing or releasing the key does not change what is shown, so no
  // new pass is needed.
  if (was != threatsShown()) sync();
}

void BoardModel::pressCoord(int x, int y) { screen_.selectCoord(x, y); }

void BoardModel::hoverPiece(PieceModel* model) { screen_.hoverPiece(model); }

// The drop tile lives in the focus store, where sync() reads it as the active coordinate during a
// drag.
void BoardModel::enter(int x, int y) { round_.focus.setDropCoord(Coord{x, y}); }

void BoardModel::leave() { round_.focus.setDropCoord(std::nullopt); }

// A null piece is refused before the screen is asked.
bool BoardModel::willAccept(int x, int y, PieceModel* piece) const {
  return piece && screen_.canPlacePiece(x, y, piece);
}

void BoardModel::accept(int x, int y, PieceModel* piece) { screen_.placePiece(x, y, piece); }

// Both must hold: the dragged piece is the board's king, and the round would accept the move
// command for this tile. The command is only tested here, not issued.
bool BoardModel::willMoveKing(int x, int y, PieceModel* piece) const {
  const GameProvider& game = round_.game;
  return piece && samePiece(piece->piece(), firstKing(game.gameState().board.pieces)) &&
         game.canIssue(Command::moveKing(Coord{x, y}));
}

// The same step as a tap on the tile once the king is picked.
void BoardModel::moveKing(int x, int y) { screen_.selectCoord(Coord{x, y}); }

}  // namespace morvane::app
