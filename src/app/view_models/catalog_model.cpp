/*
 * Fills the catalogue's five row lists once, in the CatalogModel constructor, from the effect and
 * piece data services, so later calls change only the picked kind. The pattern grid works the
 * other way: setKind and palette changes both go through rebuild, which sizes the grid from the
 * kind's farthest step, replaces the whole row set and then emits the one signal its properties
 * share.
 */
#include "view_models/catalog_model.h"

#include <algorithm>

#include "data/spans/guide_texts.h"
#include "models/effect_data.h"
#include "models/piece_data.h"
#include "services/effect_data_service.h"
#include "services/piece_data_service.h"
#include "view_models/content_models.h"
#include "view_models/palette.h"

namespace morvane::app {

namespace {

QString nameOf(const PieceData& kind) { return QString::fromStdString(kind.name); }

}  // namespace

CatalogModel::CatalogModel(QObject* parent)
    : QObject(parent),
      sections_(new KeyedListModel(RowsOf<CatalogSectionRow>{}, this)),
      effects_(new KeyedListModel(RowsOf<CatalogEffectRow>{}, this)),
      pieceLines_(new KeyedListModel(RowsOf<CatalogLineRow>{}, this)),
      specialPieces_(new KeyedListModel(RowsOf<CatalogKindRow>{}, this)),
      enemyPieces_(new KeyedListModel(RowsOf<CatalogKindRow>{}, this)) {
  QList<CatalogSectionRow> sections;
  for (const GuideText& section : catalogSections()) {
    sections.append({.key = QString::fromStdString(section.key),
                     .label = QString::fromStdString(section.title),
                     .tooltip = spansToList(section.text)});
  }
  sections_->setRows(sections);

  QList<CatalogEffectRow> effects;
  for (const EffectDataPtr& effect : EffectDataService::instance().effects) {
    const QString name = QString::fromStdString(effect->name);
    effects.append({.key = name, .effect = ContentModel::effect(name)});
  }
  effects_->setRows(effects);

  const PieceDataService& pieces = PieceDataService::instance();
  QList<CatalogLineRow> lines;
  for (const auto& line : pieces.pieceLines) {
    QVariantList kinds;
    for (const auto& tier : line) kinds.append(QVariant::fromValue(PieceKindModel::of(tier)));
    // The line is named after its first tier, so each line must hold at least one kind: front() on
    // an empty one is undefined.
    lines.append({.key = nameOf(*line.front()), .kinds = kinds});
  }
  pieceLines_->setRows(lines);

  auto kindRow = [](const PieceDataPtr& kind, bool boss) {
    return CatalogKindRow{.key = nameOf(*kind), .kind = PieceKindModel::of(kind), .boss = boss};
  };
  QList<CatalogKindRow> special;
  for (const auto& kind : pieces.specialPieces) special.append(kindRow(kind, false));
  specialPieces_->setRows(special);

  // Wave kinds and bosses share one list, so the boss flag is what lets a view tell them apart.
  QList<CatalogKindRow> enemies;
  for (const auto& kind : pieces.enemyPieces) enemies.append(kindRow(kind, false));
  for (const auto& kind : pieces.bossPieces) enemies.append(kindRow(kind, true));
  enemyPieces_->setRows(enemies);
}

void CatalogModel::toggle(PieceKindModel* kind) {
  // A null kind always ends with nothing picked, and the signal goes out on every call.
  selected_ = kind == selected_ ? nullptr : kind;
  emit selectedChanged();
}

MovePatternModel::MovePatternModel(QObject* parent)
    : QObject(parent), cells_(new KeyedListModel(RowsOf<PatternCellRow>{}, this)) {
  // Rows hold their colours as finished text, so a palette change has to build them again.
  PaletteModel::onChange(this, [this] { rebuild(); });
  rebuild();
}

int MovePatternModel::radiusOf(const PieceData& kind) {
  // Starting at the minimum means a kind with no moves still gets a full grid. A step to (4, 1)
  // reaches 4, which makes 9 tiles per side.
  int radius = kMinRadius;
  for (const MoveChain& chain : kind.moves) {
    for (const MoveEffect& step : chain) {
      const auto reach = Coord::cardinalDistance(step.offset, Coord{0, 0});
      radius = std::max(radius, static_cast<int>(reach));
    }
  }
  return radius;
}

void MovePatternModel::setKind(PieceKindModel* kind) {
  if (kind_ == kind) return;
  kind_ = kind;
  rebuild();
}

void MovePatternModel::rebuild() {
  // The pointer is guarded, so a kind destroyed meanwhile reads as null here and gives a bare grid
  // at the minimum radius.
  const PieceData* kind = kind_ ? &kind_->data() : nullptr;
  // Set before size() and the loops below, which all depend on it.
  radius_ = kind ? radiusOf(*kind) : kMinRadius;
  // Each kind gets tiles of its own rather than new marks on the last kind's
  // tiles: a tile foreground keeps the stripes it was first drawn with.
  const QString prefix = kind ? nameOf(*kind) + QLatin1Char('/') : QString();
  QList<PatternCellRow> rows;
  rows.reserve(size() * size());
  for (int y = -radius_; y <= radius_; ++y) {
    for (int x = -radius_; x <= radius_; ++x) {
      QVariantList moves;
      if (kind && (x != 0 || y != 0)) {
        // The chains as written rather than flatMoves: two chains that both
        // step here both leave their mark.
        for (const MoveChain& chain : kind->moves) {
          for (const MoveEffect& step : chain) {
            if (step.offset.x != x || step.offset.y != y) continue;
            moves.append(QVariantMap{
                {QStringLiteral("color"), colorText(palette::content(step.data->color))},
                {QStringLiteral("strength"), step.strength},
                {QStringLiteral("icon"), glyphToMap(step.data->icon)},
                {QStringLiteral("invalid"), false}});
          }
        }
      }
      // Offsets run from -radius to radius while col and row start at 0: with radius 3, x = -3
      // lands in column 0 and x = 3 in column 6.
      rows.append({.key = prefix + QStringLiteral("%1,%2").arg(x).arg(y),
                   .x = x,
                   .y = y,
                   .col = x + radius_,
                   .row = y + radius_,
                   .center = x == 0 && y == 0,
                   .moves = moves});
    }
  }
  cells_->setRows(rows);
  emit changed();
}

}  // namespace morvane::app
