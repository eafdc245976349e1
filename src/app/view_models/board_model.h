#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "models/coord.h"
#include "view_models/keyed_list_model.h"
#include "view_models/piece_model.h"

namespace morvane {
class EffectData;
}

namespace morvane::app {

class GameScreenState;
struct RoundContext;
class TurnForecasts;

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
  // While the threats are shown, the forecast of the coming turn on the tile:
  // `threat` is how loud (0 none, 1 a free tile, by what lands there, 2 one
  // of the player's pieces, 3 the king); `threatDamage` the hit points it
  // loses (a free tile: the damage that lands there), `threatDies` whether it
  // dies, and `threatEffects` [{icon, strength}] the harm that cannot be
  // summed.
  int threat = 0;
  int threatDamage = 0;
  bool threatDies = false;
  QVariantList threatEffects;
  // What the piece being placed or picked costs the player's side, by the
  // forecast: 0 nothing, 1 one of the player's pieces hurt or killed, 2 the
  // king. `harm` marks a piece of the player's that the picked piece's own
  // blows hurt this turn; `placementHarm` a tile it could be placed on, by
  // what the placement changes about the turn, whichever side deals the blow;
  // `placementSaves` a tile where the placement keeps the king alive.
  int harm = 0;
  int placementHarm = 0;
  bool placementSaves = false;
  // One of the king's steps, with the turn forecast with the king there:
  // `stepDamage` the hit points it would lose, `stepDies` whether it dies;
  // `step` is false elsewhere (and while the forecast is not known).
  bool step = false;
  int stepDamage = 0;
  bool stepDies = false;
  // A tile the piece being placed or picked could go to, where it would
  // leave the king boxed in (by the placement's forecast).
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
                                     Role{"threatDies", &BoardTileRow::threatDies},
                                     Role{"threatEffects", &BoardTileRow::threatEffects},
                                     Role{"harm", &BoardTileRow::harm},
                                     Role{"placementHarm", &BoardTileRow::placementHarm},
                                     Role{"placementSaves", &BoardTileRow::placementSaves},
                                     Role{"step", &BoardTileRow::step},
                                     Role{"stepDamage", &BoardTileRow::stepDamage},
                                     Role{"stepDies", &BoardTileRow::stepDies},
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
  // The forecast of the coming turn while it is planned: the hit points after
  // it, whether the piece dies, and for a piece whose blows harm the king its
  // place (1, 2, ...) in the order they land; 0 otherwise.
  bool forecast = false;
  bool king = false;
  int forecastHp = 0;
  bool forecastDies = false;
  int kingHarmOrder = 0;
  static constexpr std::tuple kRoles{Role{"key", &BoardPieceRow::key},
                                     Role{"piece", &BoardPieceRow::piece},
                                     Role{"coordX", &BoardPieceRow::coordX},
                                     Role{"coordY", &BoardPieceRow::coordY},
                                     Role{"col", &BoardPieceRow::col},
                                     Role{"row", &BoardPieceRow::row},
                                     Role{"selected", &BoardPieceRow::selected},
                                     Role{"focused", &BoardPieceRow::focused},
                                     Role{"draggable", &BoardPieceRow::draggable},
                                     Role{"forecast", &BoardPieceRow::forecast},
                                     Role{"king", &BoardPieceRow::king},
                                     Role{"forecastHp", &BoardPieceRow::forecastHp},
                                     Role{"forecastDies", &BoardPieceRow::forecastDies},
                                     Role{"kingHarmOrder", &BoardPieceRow::kingHarmOrder}};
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
  // The forecast in words, while a turn is planned: what the coming turn does
  // to the king (`kingForecastLevel` 0 safe, 1 hurt, 2 dies; -1 no forecast),
  // to the piece hovered or picked, and what placing the dragged piece on the
  // tile under the pointer changes.
  Q_PROPERTY(QString kingForecast READ kingForecast NOTIFY forecastChanged)
  Q_PROPERTY(int kingForecastLevel READ kingForecastLevel NOTIFY forecastChanged)
  Q_PROPERTY(QString pieceForecast READ pieceForecast NOTIFY forecastChanged)
  Q_PROPERTY(QString dropForecast READ dropForecast NOTIFY forecastChanged)

 public:
  static constexpr int kTileSize = 72;

  BoardModel(const RoundContext& round, GameScreenState& screen, QObject* parent);
  ~BoardModel() override;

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
  const QString& kingForecast() const { return kingForecast_; }
  int kingForecastLevel() const { return kingForecastLevel_; }
  const QString& pieceForecast() const { return pieceForecast_; }
  const QString& dropForecast() const { return dropForecast_; }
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
  void forecastChanged();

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
    struct Threat {
      Coord coord;
      int level = 0, damage = 0;
      bool dies = false;
      std::vector<std::pair<const EffectData*, int>> effects;
      bool operator==(const Threat&) const = default;
    };
    std::vector<Threat> threats;
    // Per tile: the level of harm (1 an ally, 2 the king).
    std::vector<std::pair<Coord, int>> hits;
    struct Placement {
      Coord coord;
      int harm = 0;
      bool saves = false;
      bool operator==(const Placement&) const = default;
    };
    std::vector<Placement> placements;
    struct Step {
      Coord coord;
      int damage = 0;
      bool dies = false;
      bool operator==(const Step&) const = default;
    };
    std::vector<Step> steps;
    std::vector<Coord> boxesIn;
    bool arrows = false;
    bool operator==(const TileInputs&) const = default;
  };
  // What the piece rows are made from.
  struct PieceForecastInput {
    bool shown = false;
    int hp = 0;
    bool dies = false;
    int kingHarmOrder = 0;
    bool operator==(const PieceForecastInput&) const = default;
  };
  struct PieceInputs {
    std::vector<std::pair<PieceModel*, Coord>> pieces;
    std::vector<PieceForecastInput> forecasts;
    std::optional<Coord> selected, focused;
    int extent = 0;
    bool kingSteps = false;
    bool operator==(const PieceInputs&) const = default;
  };
  const QString& keyOf(Coord c);
  // The forecasts' words, set after each sync.
  void setForecastTexts(QString king, int kingLevel, QString piece, QString drop);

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
  // Held apart: its header brings core's round state, which Qt's keywords
  // must not meet.
  std::unique_ptr<TurnForecasts> forecasts_;
  QString kingForecast_, pieceForecast_, dropForecast_;
  int kingForecastLevel_ = -1;
  bool threatsToggled_ = false;
  bool threatsHeld_ = false;
  // The tiles' keys, made once each: a board redraws the same tiles often.
  std::unordered_map<Coord, QString> keys_;
};

}  // namespace morvane::app
