#include "view_models/board_model.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "data/pieces/king_and_boss.h"
#include "game_headers.h"
#include "models/effect_data.h"
#include "providers/game_focus_provider.h"
#include "root_route.h"
#include "routes/game_route_state.h"
#include "view_models/content_models.h"
#include "view_models/game_screen_state.h"

namespace morvane::app {

namespace {

constexpr Color kInvalidMoveColor = 0xFF5F5F6A;

Color moveColor(const Move& m) {
  return m.targetType == MoveTargetType::invalid ? kInvalidMoveColor : m.effect.data->color;
}

QString keyOf(Coord c) { return QStringLiteral("%1,%2").arg(c.x).arg(c.y); }

std::int64_t chebyshev(Coord a, Coord b) {
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

}  // namespace

BoardModel::BoardModel(GameRouteState& round, GameScreenState& screen, PieceRegistry& pieces,
                       QObject* parent)
    : QObject(parent),
      round_(round),
      screen_(screen),
      registry_(pieces),
      tiles_(new KeyedListModel(
          {"key", "coordX", "coordY", "col", "row", "light", "outer", "neighbours", "dropTarget",
           "kingMove", "moves", "pulse", "pulseBorder"},
          this)),
      piecesModel_(new KeyedListModel(
          {"key", "piece", "coordX", "coordY", "col", "row", "selected", "focused"}, this)),
      arrows_(new KeyedListModel({"key", "fromCol", "fromRow", "toCol", "toRow", "angle", "color"},
                                 this)) {}

void BoardModel::sync() {
  const GameProvider& game = round_.game();
  const GameState& state = game.gameState();
  const Board& board = state.board;
  const GameFocusProvider& focus = *round_.focus();
  // The chains once: the moves are their steps in order, and the arrows
  // join consecutive steps.
  const auto activeChains = focus.activePieceMoveChains();
  std::vector<Move> activeMoves;
  for (const auto& chain : activeChains)
    activeMoves.insert(activeMoves.end(), chain.begin(), chain.end());

  // Visible tiles: the board, then pieces standing off it, then the tiles the
  // active piece's moves reach.
  std::vector<Coord> visible = board.coords();
  std::unordered_set<Coord> seen(visible.begin(), visible.end());
  for (const auto& piece : board.pieces) {
    if (!board.inOuterBounds(piece->coord) && seen.insert(piece->coord).second)
      visible.push_back(piece->coord);
  }
  for (const Move& m : activeMoves) {
    if (seen.insert(m.coord).second) visible.push_back(m.coord);
  }
  std::int64_t extent = 0;
  for (const Coord& c : visible) extent = std::max(extent, chebyshev(c, board.center));

  const bool changedFrame = center_ != board.center || size_ != board.size || extent_ != extent;
  center_ = board.center;
  size_ = board.size;
  extent_ = static_cast<int>(extent);
  auto colOf = [&](Coord c) { return static_cast<int>(c.x - center_.x + extent); };
  auto rowOf = [&](Coord c) { return static_cast<int>(c.y - center_.y + extent); };

  PieceModel* dragged =
      RootRoute::current() ? RootRoute::current()->dragDrop()->draggedPiece() : nullptr;
  std::vector<Coord> placements;
  if (dragged) placements = game.getPiecePlacementCoords();
  std::vector<Coord> kingMoves;
  // With the king itself picked, its steps stay tappable: the previews
  // show where it may go, and a tap there takes it.
  const PiecePtr active = focus.activePiece();
  if (!dragged && (!active || samePiece(active, firstKing(game.gameState().board.pieces)))) {
    kingMoves = game.kingMoveCoords();
  }
  auto contains = [](const std::vector<Coord>& list, Coord c) {
    return std::find(list.begin(), list.end(), c) != list.end();
  };

  QList<KeyedListModel::Row> tileRows;
  tileRows.reserve(static_cast<qsizetype>(visible.size()));
  for (const Coord& c : visible) {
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
    tileRows.append({keyOf(c), static_cast<int>(c.x), static_cast<int>(c.y), colOf(c), rowOf(c),
                     (c.x + c.y) % 2 == 0, !board.inInnerBounds(c), neighbours,
                     dragged && contains(placements, c), contains(kingMoves, c), moves, anyValid,
                     firstValid});
  }
  tiles_->setRows(tileRows);

  const auto selectedCoord = focus.selectedPieceCoord();
  const auto focusedPiece = asBoardPiece(focus.focusedPiece());
  QList<KeyedListModel::Row> pieceRows;
  for (const auto& piece : board.pieces) {
    PieceModel* model = registry_.get(piece);
    pieceRows.append({model->id(), QVariant::fromValue(model), static_cast<int>(piece->coord.x),
                      static_cast<int>(piece->coord.y), colOf(piece->coord), rowOf(piece->coord),
                      selectedCoord && *selectedCoord == piece->coord,
                      focusedPiece && focusedPiece->coord == piece->coord});
  }
  piecesModel_->setRows(pieceRows);

  // Chain arrows: only while a tile is selected or focused.
  QList<KeyedListModel::Row> arrowRows;
  if (focus.selectedPieceCoord() || focus.focusedPieceCoord()) {
    QSet<QString> keys;
    for (const auto& chain : activeChains) {
      for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const Coord from = chain[i].coord;
        const Move& to = chain[i + 1];
        const QString key = keyOf(from) + QLatin1Char('>') + keyOf(to.coord) + QLatin1Char('/') +
                            colorText(moveColor(to));
        if (keys.contains(key)) continue;
        keys.insert(key);
        const double angle = std::atan2(double(to.coord.y - from.y), double(to.coord.x - from.x)) *
                             180.0 / std::numbers::pi;
        // The arrow's colour at half strength (127.5 rounded).
        const Color color = (moveColor(to) & 0x00FFFFFFu) | 0x80000000u;
        arrowRows.append({key, colOf(from), rowOf(from), colOf(to.coord), rowOf(to.coord), angle,
                          colorText(color)});
      }
    }
  }
  arrows_->setRows(arrowRows);

  if (changedFrame) emit changed();
}

void BoardModel::pressCoord(int x, int y) { screen_.selectCoord(x, y); }

void BoardModel::hoverPiece(PieceModel* model) {
  auto piece = model ? asBoardPiece(model->piece()) : nullptr;
  const std::optional<Coord> coord = piece ? std::optional<Coord>(piece->coord) : std::nullopt;
  if (coord == hoveredCoord_) return;
  hoveredCoord_ = coord;
  screen_.hoverPiece(model);
}

bool BoardModel::willAccept(int x, int y, PieceModel* piece) {
  if (!piece) return false;
  round_.focus()->setFocusedPieceCoord(Coord{x, y});
  return screen_.canPlacePiece(x, y, piece);
}

void BoardModel::leave() { round_.focus()->setFocusedPieceCoord(std::nullopt); }

void BoardModel::accept(int x, int y, PieceModel* piece) { screen_.placePiece(x, y, piece); }

}  // namespace morvane::app
