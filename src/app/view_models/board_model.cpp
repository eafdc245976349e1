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
#include "services/game_service.h"
#include "view_models/content_models.h"
#include "view_models/game_focus_provider.h"
#include "view_models/game_screen_state.h"
#include "view_models/palette.h"
#include "view_models/round_context.h"

namespace morvane::app {

namespace {

constexpr Color kInvalidMoveColor = palette::kInert;

Color moveColor(const Move& m) {
  return palette::content(m.targetType == MoveTargetType::invalid ? kInvalidMoveColor
                                                                  : m.effect.data->color);
}

std::int64_t chebyshev(Coord a, Coord b) {
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

}  // namespace

BoardModel::BoardModel(const RoundContext& round, GameScreenState& screen, QObject* parent)
    : QObject(parent),
      round_(round),
      screen_(screen),
      tiles_(new KeyedListModel(RowsOf<BoardTileRow>{}, this)),
      piecesModel_(new KeyedListModel(RowsOf<BoardPieceRow>{}, this)),
      arrows_(new KeyedListModel(RowsOf<ChainArrowRow>{}, this)) {
  connect(&round.feed, &RoundFeed::changed, this, &BoardModel::sync);
  connect(&round.focus, &GameFocusProvider::changed, this, &BoardModel::sync);
  if (round.drag) connect(round.drag, &DragDropProvider::changed, this, &BoardModel::sync);
  // The moves' colours are the palette's: a new one draws the tiles again.
  PaletteModel::onChange(this, [this] {
    tileInputs_.reset();
    sync();
  });
  sync();
}

const QString& BoardModel::keyOf(Coord c) {
  auto [it, made] = keys_.try_emplace(c);
  if (made) it->second = QStringLiteral("%1,%2").arg(c.x).arg(c.y);
  return it->second;
}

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
    if (!board.inOuterBounds(piece->coord) && seen.insert(piece->coord).second)
      in.visible.push_back(piece->coord);
  }
  std::int64_t fitExtent = 0;
  for (const Coord& c : in.visible) fitExtent = std::max(fitExtent, chebyshev(c, board.center));
  for (const Move& m : activeMoves) {
    if (seen.insert(m.coord).second) in.visible.push_back(m.coord);
  }
  std::int64_t extent = fitExtent;
  for (const Move& m : activeMoves) extent = std::max(extent, chebyshev(m.coord, board.center));

  const bool changedFrame = center_ != board.center || size_ != board.size || extent_ != extent ||
                            fitExtent_ != fitExtent;
  center_ = board.center;
  size_ = board.size;
  extent_ = static_cast<int>(extent);
  fitExtent_ = static_cast<int>(fitExtent);
  auto colOf = [&](Coord c) { return static_cast<int>(c.x - center_.x + extent); };
  auto rowOf = [&](Coord c) { return static_cast<int>(c.y - center_.y + extent); };

  // The tiles a piece may be placed on, asked once.
  std::optional<std::vector<Coord>> placementCoords;
  auto placementTiles = [&]() -> const std::vector<Coord>& {
    if (!placementCoords) placementCoords = game.getPiecePlacementCoords();
    return *placementCoords;
  };
  if (dragged && !kingDragged) in.dropTargets = placementTiles();
  // With the king itself picked, its steps stay tappable: the previews
  // show where it may go, and a tap there takes it. The king dragged is
  // dropped on them.
  const std::vector<Coord> kingSteps = game.kingMoveCoords();
  if (kingDragged || (!dragged && (!active || samePiece(active, king)))) in.kingMoves = kingSteps;
  in.arrows = draggedPiece ? activeCoord.has_value()
                           : focus.selectedPieceCoord() || focus.focusedPieceCoord();

  if (threatsShown()) {
    in.threats = enemyThreats(game.gameState());
    for (const TileThreat& t : in.threats) {
      const auto standing = firstAtCoord(board.pieces, t.coord);
      in.threatLevels.push_back(!standing ? 1 : standing == king ? 3 : 2);
    }
  }
  // Friendly fire: from where the active piece stands or is previewed, the
  // pieces it would hit; for a piece being placed, every tile it could go to.
  if (active && activeCoord) in.hits = friendlyHits(board, *active->data, activeMoves);
  // A shop piece the player cannot pay for is never placed: no warnings.
  const PiecePtr placing = dragged ? dragged->piece() : active;
  const bool mayPlace = placing && screen_.canPlace() &&
                        (placing->place() == Piece::Place::inventory ||
                         (placing->place() == Piece::Place::shop &&
                          game.canBuyPiece(std::static_pointer_cast<ShopPiece>(placing)->slot)));
  if (mayPlace) {
    for (const Coord& c : placementTiles()) {
      const FriendlyFire fire = friendlyFireAt(board, *placing->data, c);
      if (fire != FriendlyFire::none) in.placementHarms.emplace_back(c, fire);
    }
    for (const Coord& c : placementTiles()) {
      if (game.wouldBoxInKing(c, placing->data)) in.boxesIn.push_back(c);
    }
  }

  if (!tileInputs_ || !(*tileInputs_ == in)) {
    auto contains = [](const std::vector<Coord>& list, Coord c) {
      return std::find(list.begin(), list.end(), c) != list.end();
    };
    auto level = [](FriendlyFire fire) { return static_cast<int>(fire); };
    QList<BoardTileRow> tileRows;
    tileRows.reserve(static_cast<qsizetype>(in.visible.size()));
    for (const Coord& c : in.visible) {
      int neighbours = 0;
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
      QVariantList threatEffects;
      for (std::size_t i = 0; i < in.threats.size(); ++i) {
        const TileThreat& t = in.threats[i];
        if (t.coord != c) continue;
        threat = in.threatLevels[i];
        threatDamage = t.damage;
        for (const ForecastEffect& e : t.effects) {
          threatEffects.append(QVariantMap{
              {QStringLiteral("icon"), glyphToMap(e.effect->icon)},
              {QStringLiteral("strength"), e.strength},
          });
        }
      }
      int harm = 0, placementHarm = 0;
      for (const FriendlyHit& h : in.hits) {
        if (h.coord == c) harm = level(h.king ? FriendlyFire::king : FriendlyFire::ally);
      }
      for (const auto& [coord, fire] : in.placementHarms) {
        if (coord == c) placementHarm = level(fire);
      }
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
                       .threatEffects = threatEffects,
                       .harm = harm,
                       .placementHarm = placementHarm,
                       .boxesIn = contains(in.boxesIn, c)});
    }
    tiles_->setRows(tileRows);

    // Chain arrows: only while a tile is selected or focused.
    QList<ChainArrowRow> arrowRows;
    if (in.arrows) {
      QSet<QString> keys;
      for (const auto& chain : activeChains) {
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
          const Coord from = chain[i].coord;
          const Move& to = chain[i + 1];
          const QString key = keyOf(from) + QLatin1Char('>') + keyOf(to.coord) + QLatin1Char('/') +
                              colorText(moveColor(to));
          if (keys.contains(key)) continue;
          keys.insert(key);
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
    tileInputs_ = std::move(in);
  }

  const auto focusedPiece = asBoardPiece(focus.focusedPiece());
  PieceInputs pieces{{},
                     focus.selectedPieceCoord(),
                     focusedPiece ? std::optional<Coord>(focusedPiece->coord) : std::nullopt,
                     extent_,
                     !kingSteps.empty()};
  pieces.pieces.reserve(board.pieces.size());
  for (const auto& piece : board.pieces)
    pieces.pieces.emplace_back(round_.pieces.get(piece), piece->coord);
  if (!pieceInputs_ || !(*pieceInputs_ == pieces)) {
    QList<BoardPieceRow> pieceRows;
    pieceRows.reserve(static_cast<qsizetype>(pieces.pieces.size()));
    for (const auto& [model, coord] : pieces.pieces) {
      pieceRows.append({.key = model->id(),
                        .piece = model,
                        .coordX = static_cast<int>(coord.x),
                        .coordY = static_cast<int>(coord.y),
                        .col = colOf(coord),
                        .row = rowOf(coord),
                        .selected = pieces.selected && *pieces.selected == coord,
                        .focused = pieces.focused && *pieces.focused == coord,
                        .draggable = pieces.kingSteps && samePiece(model->piece(), king)});
    }
    piecesModel_->setRows(pieceRows);
    pieceInputs_ = std::move(pieces);
  }

  if (changedFrame) emit changed();
}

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
  if (was != threatsShown()) sync();
}

void BoardModel::pressCoord(int x, int y) { screen_.selectCoord(x, y); }

void BoardModel::hoverPiece(PieceModel* model) { screen_.hoverPiece(model); }

void BoardModel::enter(int x, int y) { round_.focus.setDropCoord(Coord{x, y}); }

void BoardModel::leave() { round_.focus.setDropCoord(std::nullopt); }

bool BoardModel::willAccept(int x, int y, PieceModel* piece) const {
  return piece && screen_.canPlacePiece(x, y, piece);
}

void BoardModel::accept(int x, int y, PieceModel* piece) { screen_.placePiece(x, y, piece); }

bool BoardModel::willMoveKing(int x, int y, PieceModel* piece) const {
  const GameProvider& game = round_.game;
  return piece && samePiece(piece->piece(), firstKing(game.gameState().board.pieces)) &&
         game.canIssue(Command::moveKing(Coord{x, y}));
}

// The same step as a tap on the tile once the king is picked.
void BoardModel::moveKing(int x, int y) { screen_.selectCoord(Coord{x, y}); }

}  // namespace morvane::app
