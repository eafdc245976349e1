#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "models/coord.h"
#include "services/forecast.h"
#include "view_models/keyed_list_model.h"
#include "view_models/piece_model.h"

namespace morvane {
class EffectData;
}

namespace morvane::app {

class GameScreenState;
struct RoundContext;

// One visible tile, in drawing order.
struct BoardTileRow {
  QString key;
  int coordX = 0, coordY = 0, col = 0, row = 0;
  bool light = false, outer = false;
  // Bit 0 up, 1 right, 2 down, 3 left: that neighbour is visible.
  int neighbours = 0;
  bool dropTarget = false, kingMove = false;
  // [{color, strength, icon, invalid}] of the active piece's moves onto the tile.
  QVariantList moves;
  // One of those moves is valid; the first one is.
  bool pulse = false, pulseBorder = false;
  // While the threats are shown: what the enemies would do to the tile next
  // turn. `threat` is how loud: 0 none, 1 a free tile, 2 one of the
  // player's pieces, 3 the king; `threatDamage` the summed damage, and
  // `threatEffects` [{icon, strength}] the harm that cannot be summed.
  int threat = 0;
  int threatDamage = 0;
  QVariantList threatEffects;
  // Friendly fire of the piece being placed or picked: 0 none, 1 it would
  // harm one of the player's pieces, 2 the king. `harm` marks a piece it
  // would hit from where it stands now; `placementHarm` a tile it could be
  // placed on, by what it would hit from there.
  int harm = 0;
  int placementHarm = 0;
  // A tile the piece being placed or picked could go to, where it would
  // leave the king boxed in (GameProvider::wouldBoxInKing).
  bool boxesIn = false;
  static constexpr std::tuple kRoles{Role{"key", &BoardTileRow::key},
                                     Role{"coordX", &BoardTileRow::coordX},
                                     Role{"coordY", &BoardTileRow::coordY},
                                     Role{"col", &BoardTileRow::col},
                                     Role{"row", &BoardTileRow::row},
                                     Role{"light", &BoardTileRow::light},
                                     Role{"outer", &BoardTileRow::outer},
                                     Role{"neighbours", &BoardTileRow::neighbours},
                                     Role{"dropTarget", &BoardTileRow::dropTarget},
                                     Role{"kingMove", &BoardTileRow::kingMove},
                                     Role{"moves", &BoardTileRow::moves},
                                     Role{"pulse", &BoardTileRow::pulse},
                                     Role{"pulseBorder", &BoardTileRow::pulseBorder},
                                     Role{"threat", &BoardTileRow::threat},
                                     Role{"threatDamage", &BoardTileRow::threatDamage},
                                     Role{"threatEffects", &BoardTileRow::threatEffects},
                                     Role{"harm", &BoardTileRow::harm},
                                     Role{"placementHarm", &BoardTileRow::placementHarm},
                                     Role{"boxesIn", &BoardTileRow::boxesIn}};
};

// One board piece, keyed by the piece.
struct BoardPieceRow {
  QString key;
  PieceModel* piece = nullptr;
  int coordX = 0, coordY = 0, col = 0, row = 0;
  bool selected = false, focused = false;
  // The king, while it may step: a drag takes it to one of its steps.
  bool draggable = false;
  static constexpr std::tuple kRoles{Role{"key", &BoardPieceRow::key},
                                     Role{"piece", &BoardPieceRow::piece},
                                     Role{"coordX", &BoardPieceRow::coordX},
                                     Role{"coordY", &BoardPieceRow::coordY},
                                     Role{"col", &BoardPieceRow::col},
                                     Role{"row", &BoardPieceRow::row},
                                     Role{"selected", &BoardPieceRow::selected},
                                     Role{"focused", &BoardPieceRow::focused},
                                     Role{"draggable", &BoardPieceRow::draggable}};
};

// One step between consecutive moves of the active piece's chains.
struct ChainArrowRow {
  QString key;
  int fromCol = 0, fromRow = 0, toCol = 0, toRow = 0;
  double angle = 0;  // degrees
  QString color;
  static constexpr std::tuple kRoles{
      Role{"key", &ChainArrowRow::key},         Role{"fromCol", &ChainArrowRow::fromCol},
      Role{"fromRow", &ChainArrowRow::fromRow}, Role{"toCol", &ChainArrowRow::toCol},
      Role{"toRow", &ChainArrowRow::toRow},     Role{"angle", &ChainArrowRow::angle},
      Role{"color", &ChainArrowRow::color}};
};

// What the board panel draws, worked out from the round, the focus store and
// the drag: the visible tiles (the board, pieces standing off it, and the
// tiles the active piece's moves reach), the pieces, and the chain arrows.
// It follows those stores itself; each list is worked out again only when
// what it is made from changed.
// Positions are given in tiles from the canvas's top-left corner (`col`,
// `row`); the canvas is `side` tiles square.
class BoardModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("One per round, held by GameRouteState")
  Q_PROPERTY(int centerX READ centerX NOTIFY changed)
  Q_PROPERTY(int centerY READ centerY NOTIFY changed)
  Q_PROPERTY(int size READ size NOTIFY changed)
  Q_PROPERTY(int coordExtent READ coordExtent NOTIFY changed)
  Q_PROPERTY(int side READ side NOTIFY changed)
  // Tiles across the board and the pieces standing off it, centred on the
  // canvas: what a fitted view shows. The previews of a piece's moves may
  // reach beyond it without the view following.
  Q_PROPERTY(int fitSide READ fitSide NOTIFY changed)
  // Rows of BoardTileRow, BoardPieceRow and ChainArrowRow.
  Q_PROPERTY(KeyedListModel* tiles READ tiles CONSTANT)
  Q_PROPERTY(KeyedListModel* pieces READ pieces CONSTANT)
  Q_PROPERTY(KeyedListModel* arrows READ arrows CONSTANT)
  // The tiles show what the enemies would do next turn: while the player
  // holds Alt, or while the turn bar's toggle (key T) is on.
  Q_PROPERTY(bool threatsShown READ threatsShown NOTIFY threatsChanged)
  Q_PROPERTY(bool threatsToggled READ threatsToggled NOTIFY threatsChanged)

 public:
  static constexpr int kTileSize = 72;

  BoardModel(const RoundContext& round, GameScreenState& screen, QObject* parent);

  int centerX() const { return static_cast<int>(center_.x); }
  int centerY() const { return static_cast<int>(center_.y); }
  int size() const { return size_; }
  int coordExtent() const { return extent_; }
  int side() const { return 2 * extent_ + 1; }
  int fitSide() const { return 2 * fitExtent_ + 1; }
  KeyedListModel* tiles() const { return tiles_; }
  KeyedListModel* pieces() const { return piecesModel_; }
  KeyedListModel* arrows() const { return arrows_; }
  bool threatsShown() const { return threatsToggled_ || threatsHeld_; }
  bool threatsToggled() const { return threatsToggled_; }
  Q_INVOKABLE void toggleThreats();
  void setThreatsHeld(bool held);

  // Reads the stores again; only what changed reaches the views.
  void sync();

  // A tap on a piece tile or a king move tile.
  Q_INVOKABLE void pressCoord(int x, int y);
  // Hover reports of the piece tiles; repeated reports for one piece change
  // nothing.
  Q_INVOKABLE void hoverPiece(morvane::app::PieceModel* piece);
  // A dragged piece enters a drop tile: it is previewed there until it
  // leaves.
  Q_INVOKABLE void enter(int x, int y);
  Q_INVOKABLE void leave();
  // Whether the piece may be placed on the tile; asks, changes nothing.
  Q_INVOKABLE bool willAccept(int x, int y, morvane::app::PieceModel* piece) const;
  Q_INVOKABLE void accept(int x, int y, morvane::app::PieceModel* piece);
  // The dragged king over one of its steps: whether the controller lets it
  // step there (asks, changes nothing), and the step itself, the one a tap
  // on the tile takes.
  Q_INVOKABLE bool willMoveKing(int x, int y, morvane::app::PieceModel* piece) const;
  Q_INVOKABLE void moveKing(int x, int y);

 signals:
  void changed();
  void threatsChanged();

 private:
  using MoveInput = std::tuple<Coord, const EffectData*, int, int>;
  // What the tiles and the arrows are made from.
  struct TileInputs {
    Coord center;
    int size = 0;
    std::vector<Coord> visible;
    std::vector<MoveInput> moves;
    std::vector<std::size_t> chainLengths;
    std::vector<Coord> dropTargets;
    std::vector<Coord> kingMoves;
    std::vector<TileThreat> threats;
    // Per threat: 1 a free tile, 2 one of the player's pieces, 3 the king.
    std::vector<int> threatLevels;
    std::vector<FriendlyHit> hits;
    std::vector<std::pair<Coord, FriendlyFire>> placementHarms;
    std::vector<Coord> boxesIn;
    bool arrows = false;
    bool operator==(const TileInputs&) const = default;
  };
  // What the piece rows are made from.
  struct PieceInputs {
    std::vector<std::pair<PieceModel*, Coord>> pieces;
    std::optional<Coord> selected, focused;
    int extent = 0;
    bool kingSteps = false;
    bool operator==(const PieceInputs&) const = default;
  };
  const QString& keyOf(Coord c);

  const RoundContext& round_;
  GameScreenState& screen_;
  KeyedListModel* tiles_;
  KeyedListModel* piecesModel_;
  KeyedListModel* arrows_;
  Coord center_;
  int size_ = 0;
  int extent_ = 0;
  int fitExtent_ = 0;
  std::optional<TileInputs> tileInputs_;
  std::optional<PieceInputs> pieceInputs_;
  bool threatsToggled_ = false;
  bool threatsHeld_ = false;
  // The tiles' keys, made once each: a board redraws the same tiles often.
  std::unordered_map<Coord, QString> keys_;
};

}  // namespace morvane::app
