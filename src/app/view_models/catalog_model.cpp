#include "view_models/catalog_model.h"

#include <algorithm>

#include "data/spans/guide_texts.h"
#include "models/effect_data.h"
#include "models/piece_data.h"
#include "services/effect_data_service.h"
#include "services/piece_data_service.h"
#include "view_models/content_models.h"

namespace morvane::app {

namespace {

QString nameOf(const PieceData& kind) { return QString::fromStdString(kind.name); }

QVariant kindValue(const PieceDataPtr& kind) {
  return QVariant::fromValue(PieceKindModel::of(kind));
}

}  // namespace

CatalogModel::CatalogModel(QObject* parent)
    : QObject(parent),
      sections_(new KeyedListModel({"key", "label", "tooltip"}, this)),
      effects_(new KeyedListModel({"key", "effect"}, this)),
      pieceLines_(new KeyedListModel({"key", "kinds"}, this)),
      specialPieces_(new KeyedListModel({"key", "kind"}, this)),
      enemyPieces_(new KeyedListModel({"key", "kind", "boss"}, this)) {
  QList<KeyedListModel::Row> rows;
  for (const GuideText& section : catalogSections()) {
    rows.append({QString::fromStdString(section.key), QString::fromStdString(section.title),
                 spansToList(section.text)});
  }
  sections_->setRows(rows);

  rows.clear();
  for (const EffectDataPtr& effect : EffectDataService::instance().effects) {
    const QString name = QString::fromStdString(effect->name);
    rows.append({name, ContentModel::effect(name)});
  }
  effects_->setRows(rows);

  const PieceDataService& pieces = PieceDataService::instance();
  rows.clear();
  for (const auto& line : pieces.pieceLines) {
    QVariantList kinds;
    for (const auto& tier : line) kinds.append(kindValue(tier));
    rows.append({nameOf(*line.front()), kinds});
  }
  pieceLines_->setRows(rows);

  rows.clear();
  for (const auto& kind : pieces.specialPieces) rows.append({nameOf(*kind), kindValue(kind)});
  specialPieces_->setRows(rows);

  rows.clear();
  for (const auto& kind : pieces.enemyPieces) rows.append({nameOf(*kind), kindValue(kind), false});
  for (const auto& kind : pieces.bossPieces) rows.append({nameOf(*kind), kindValue(kind), true});
  enemyPieces_->setRows(rows);
}

void CatalogModel::toggle(PieceKindModel* kind) {
  selected_ = kind == selected_ ? nullptr : kind;
  emit selectedChanged();
}

MovePatternModel::MovePatternModel(QObject* parent)
    : QObject(parent),
      cells_(new KeyedListModel({"key", "x", "y", "col", "row", "center", "moves"}, this)) {
  rebuild();
}

int MovePatternModel::radiusOf(const PieceData& kind) {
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
  const PieceData* kind = kind_ ? &kind_->data() : nullptr;
  radius_ = kind ? radiusOf(*kind) : kMinRadius;
  // Each kind gets tiles of its own rather than new marks on the last kind's
  // tiles: a tile foreground keeps the stripes it was first drawn with.
  const QString prefix = kind ? nameOf(*kind) + QLatin1Char('/') : QString();
  QList<KeyedListModel::Row> rows;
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
            moves.append(QVariantMap{{QStringLiteral("color"), colorText(step.data->color)},
                                     {QStringLiteral("strength"), step.strength},
                                     {QStringLiteral("icon"), glyphToMap(step.data->icon)},
                                     {QStringLiteral("invalid"), false}});
          }
        }
      }
      rows.append({prefix + QStringLiteral("%1,%2").arg(x).arg(y), x, y, x + radius_, y + radius_,
                   x == 0 && y == 0, moves});
    }
  }
  cells_->setRows(rows);
  emit changed();
}

}  // namespace morvane::app
