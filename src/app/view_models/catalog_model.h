#pragma once

// The catalogue screen: every effect kind and piece kind of the game as list
// models, the kind the player picked, and the grid that shows a kind's moves.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include "view_models/keyed_list_model.h"
#include "view_models/piece_kind_model.h"

namespace morvane {
class PieceData;
}

namespace morvane::app {

struct CatalogSectionRow {
  QString key;
  QString label;
  QVariantList tooltip;  // spans
  static constexpr std::tuple kRoles{Role{"key", &CatalogSectionRow::key},
                                     Role{"label", &CatalogSectionRow::label},
                                     Role{"tooltip", &CatalogSectionRow::tooltip}};
};

struct CatalogEffectRow {
  QString key;
  QVariantMap effect;
  static constexpr std::tuple kRoles{Role{"key", &CatalogEffectRow::key},
                                     Role{"effect", &CatalogEffectRow::effect}};
};

// One upgrade line: its kinds, lowest tier first.
struct CatalogLineRow {
  QString key;
  QVariantList kinds;
  static constexpr std::tuple kRoles{Role{"key", &CatalogLineRow::key},
                                     Role{"kinds", &CatalogLineRow::kinds}};
};

struct CatalogKindRow {
  QString key;
  PieceKindModel* kind = nullptr;
  bool boss = false;
  static constexpr std::tuple kRoles{Role{"key", &CatalogKindRow::key},
                                     Role{"kind", &CatalogKindRow::kind},
                                     Role{"boss", &CatalogKindRow::boss}};
};

// One cell of a move pattern's grid.
struct PatternCellRow {
  QString key;
  int x = 0, y = 0, col = 0, row = 0;
  bool center = false;
  QVariantList moves;
  static constexpr std::tuple kRoles{
      Role{"key", &PatternCellRow::key},    Role{"x", &PatternCellRow::x},
      Role{"y", &PatternCellRow::y},        Role{"col", &PatternCellRow::col},
      Role{"row", &PatternCellRow::row},    Role{"center", &PatternCellRow::center},
      Role{"moves", &PatternCellRow::moves}};
};

// What the catalogue lists, in catalogue order, and the one kind it shows in
// detail. Each screen makes its own, so a new visit starts with nothing picked.
class CatalogModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The surfaces top to bottom: key ("effects", "playerPieces",
  // "specialPieces", "enemyPieces"), label, tooltip (span maps).
  Q_PROPERTY(KeyedListModel* sections READ sections CONSTANT)
  // key (the name), effect (a map as Content.effect gives it).
  Q_PROPERTY(KeyedListModel* effects READ effects CONSTANT)
  // One row per upgrade line: key (its first tier's name), kinds (PieceKinds,
  // lowest tier first).
  Q_PROPERTY(KeyedListModel* pieceLines READ pieceLines CONSTANT)
  // key (the name), kind.
  Q_PROPERTY(KeyedListModel* specialPieces READ specialPieces CONSTANT)
  // The wave kinds, then the bosses: key (the name), kind, boss.
  Q_PROPERTY(KeyedListModel* enemyPieces READ enemyPieces CONSTANT)
  // The kind shown in detail, or null.
  Q_PROPERTY(PieceKindModel* selected READ selected NOTIFY selectedChanged)

 public:
  explicit CatalogModel(QObject* parent = nullptr);

  KeyedListModel* sections() const { return sections_; }
  KeyedListModel* effects() const { return effects_; }
  KeyedListModel* pieceLines() const { return pieceLines_; }
  KeyedListModel* specialPieces() const { return specialPieces_; }
  KeyedListModel* enemyPieces() const { return enemyPieces_; }
  PieceKindModel* selected() const { return selected_; }

  // Picks `kind`, or puts it back when it is the one picked already.
  Q_INVOKABLE void toggle(morvane::app::PieceKindModel* kind);

 signals:
  void selectedChanged();

 private:
  KeyedListModel* sections_;
  KeyedListModel* effects_;
  KeyedListModel* pieceLines_;
  KeyedListModel* specialPieces_;
  KeyedListModel* enemyPieces_;
  PieceKindModel* selected_ = nullptr;
};

// A kind's move pattern as a square grid of tiles around the piece: every
// step of every chain drawn on the tile at its offset, x to the right and y
// downwards. The grid reaches the farthest step and is never smaller than
// 7 by 7, so short patterns still show where they sit on a board.
class MovePatternModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(PieceKindModel* kind READ kind WRITE setKind NOTIFY changed)
  Q_PROPERTY(int radius READ radius NOTIFY changed)
  // Tiles per side: 2 × radius + 1.
  Q_PROPERTY(int size READ size NOTIFY changed)
  // Row by row from the top: key ("<kind name>/x,y"), x, y, col and row
  // (from the top left, 0 to size - 1), center (the piece's own tile), moves
  // ([{color, strength, icon, invalid}] as a tile's foreground takes them).
  Q_PROPERTY(KeyedListModel* cells READ cells CONSTANT)

 public:
  static constexpr int kMinRadius = 3;

  explicit MovePatternModel(QObject* parent = nullptr);

  // The largest cardinal (Chebyshev) distance of any step from the piece, at
  // least kMinRadius.
  static int radiusOf(const PieceData& kind);

  PieceKindModel* kind() const { return kind_; }
  void setKind(PieceKindModel* kind);
  int radius() const { return radius_; }
  int size() const { return 2 * radius_ + 1; }
  KeyedListModel* cells() const { return cells_; }

 signals:
  void changed();

 private:
  void rebuild();

  QPointer<PieceKindModel> kind_;
  int radius_ = kMinRadius;
  KeyedListModel* cells_;
};

}  // namespace morvane::app
