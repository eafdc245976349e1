/*
 * Turns piece kinds, effects, guide notes and hit points into objects, maps and lists that QML can
 * show. `PieceKindModel::of` keeps one shared view per piece class, filled from the catalogue on
 * first request, and the view's getters read the data it holds. Colours pass through
 * `palette::content`, so they fit the palette in effect when they are read. The `ContentModel`
 * functions keep no state and build their result anew on each call.
 */
#include "view_models/piece_kind_model.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <map>
#include <typeindex>

#include "data/spans/guide_texts.h"
#include "models/effect_data.h"
#include "services/effect_data_service.h"
#include "services/piece_data_service.h"
#include "view_models/content_models.h"
#include "view_models/palette.h"

namespace morvane::app {

namespace {

struct Rank {
  const char* letter;
  QRgb color;
};
// Indexed by tier, so the order matters: 0 is C and 3 is S. The colours are the standard
// palette's. The bound 4 in `rankLetterOf` and `rankColorOf` must change together with this table.
constexpr Rank kRanks[] = {
    {"C", 0xFF5BF56D}, {"B", 0xFF6EAEF1}, {"A", 0xFFF3BA42}, {"S", 0xFFF85E4A}};

// Enemies give this many pawns when killed.
constexpr int kEnemyBounty = 2;

// Null for a kind that is not a player piece; `tier`, `cost` and `upgrade` rely on that for their
// fallbacks.
const PlayerPieceData* asPlayer(const PieceData& d) {
  return dynamic_cast<const PlayerPieceData*>(&d);
}

// The first catalogue kind (player kinds, the special ones among them, then
// enemies, then the boss) that `matches`, or null.
template <class Match>
PieceDataPtr findInCatalogue(const Match& matches) {
  const auto& service = PieceDataService::instance();
  for (const auto& k : service.playerPieces()) {
    if (matches(*k)) return k;
  }
  for (const auto& k : service.enemyPieces) {
    if (matches(*k)) return k;
  }
  for (const auto& k : service.bossPieces) {
    if (matches(*k)) return k;
  }
  return nullptr;
}

}  // namespace

// The graphic is built from `data_`, not from the parameter, which has been moved from by then.
// `data` must not be null.
PieceKindModel::PieceKindModel(PieceDataPtr data, QObject* parent)
    : QObject(parent), data_(std::move(data)), graphic_(graphicToList(data_->buildGraphic())) {
  // The graphic is cached, so it is rebuilt before `looksChanged` tells the views to read it
  // again.
  PaletteModel::onChange(this, [this] {
    graphic_ = graphicToList(data_->buildGraphic());
    emit looksChanged();
  });
}

PieceKindModel* PieceKindModel::of(const PieceData* kind) {
  if (!kind) return nullptr;
  // One per class: kinds compare by class, and a fresh data object of a known
  // kind (a rank-up makes one) must map to the same view.
  static std::map<std::type_index, PieceKindModel*> kinds;
  // `typeid` of the dereferenced pointer gives the object's real class, not `PieceData`. The null
  // placed here is replaced below on the first request for that class.
  auto [it, inserted] = kinds.try_emplace(std::type_index(typeid(*kind)), nullptr);
  if (inserted) {
    // The catalogue's own object is kept; `kind` may be a short-lived copy.
    PieceDataPtr keep = findInCatalogue([&](const PieceData& k) { return k.sameKind(*kind); });
    if (!keep) {
      // A kind outside the catalogues (tests make some): keep a shared handle
      // by aliasing, owned by nobody but harmless, since kinds are immutable
      // and the catalogue objects live for the whole program.
      keep = PieceDataPtr(PieceDataPtr(), kind);
    }
    it->second = new PieceKindModel(keep, QCoreApplication::instance());
    // The map keeps this pointer for later calls, so the QML engine must not collect the object.
    QQmlEngine::setObjectOwnership(it->second, QQmlEngine::CppOwnership);
  }
  return it->second;
}

QString PieceKindModel::name() const { return QString::fromStdString(data_->name); }
QString PieceKindModel::description() const { return QString::fromStdString(data_->description); }
QString PieceKindModel::quote() const {
  return data_->quote ? QString::fromStdString(*data_->quote) : QString();
}
QVariantList PieceKindModel::traits() const { return spansToList(data_->traits); }
bool PieceKindModel::isEnemy() const { return dynamic_cast<const EnemyPieceData*>(data_.get()); }

// -1 means no rank: `rankLetterOf` then gives an empty string and `rankColorOf` an invalid colour.
int PieceKindModel::tier() const {
  const auto* p = asPlayer(*data_);
  return p ? p->tier : -1;
}

QString PieceKindModel::rankLetterOf(int tier) {
  return tier >= 0 && tier < 4 ? QString::fromLatin1(kRanks[tier].letter) : QString();
}
QColor PieceKindModel::rankColorOf(int tier) {
  return tier >= 0 && tier < 4 ? QColor::fromRgba(palette::content(kRanks[tier].color)) : QColor();
}
QString PieceKindModel::rankLetter() const { return rankLetterOf(tier()); }
QColor PieceKindModel::rankColor() const { return rankColorOf(tier()); }

int PieceKindModel::cost() const {
  const auto* p = asPlayer(*data_);
  return p ? p->cost : 0;
}

int PieceKindModel::bounty() const { return isEnemy() ? kEnemyBounty : 0; }

PieceKindModel* PieceKindModel::upgrade() const {
  const auto* p = asPlayer(*data_);
  return p && p->upgrade ? of(p->upgrade.get()) : nullptr;
}

// One entry per move, in the data's order; a move whose effect name is not found still adds an
// empty map.
QVariantList PieceKindModel::uniqueMoves() const {
  QVariantList list;
  for (const MoveEffect& m : data_->uniqueMoves())
    list.append(ContentModel::effect(QString::fromStdString(m.data->name)));
  return list;
}

QVariantMap ContentModel::effect(const QString& name) {
  const auto kind = EffectDataService::instance().findByName(name.toStdString());
  if (!kind) return {};
  // True as soon as one span of the description is a strength placeholder.
  bool hasStrength = false;
  for (const SpanData& span : kind->description)
    hasStrength = hasStrength || std::holds_alternative<StrengthSpanData>(span);
  return {
      {QStringLiteral("name"), QString::fromStdString(kind->name)},
      {QStringLiteral("color"), colorText(palette::content(kind->color))},
      {QStringLiteral("icon"), glyphToMap(kind->icon)},
      {QStringLiteral("description"), spansToList(kind->description)},
      {QStringLiteral("hasStrength"), hasStrength},
      {QStringLiteral("persistent"), kind->persistent},
      {QStringLiteral("doesNotStack"),
       kind->persistent && kind->mergeType != EffectMergeType::stack},
      {QStringLiteral("affectsAllies"), kind->affectsAllies},
      {QStringLiteral("affectsOpponents"), kind->affectsOpponents},
  };
}

// The first note with this key wins; an unknown key gives an empty map.
QVariantMap ContentModel::note(const QString& key) {
  for (const GuideText& note : gameScreenNotes()) {
    if (QString::fromStdString(note.key) != key) continue;
    return {{QStringLiteral("title"), QString::fromStdString(note.title)},
            {QStringLiteral("text"), spansToList(note.text)}};
  }
  return {};
}

QVariantList ContentModel::hpPips(int hp, int maxHp, int shield) {
  QVariantList pips;
  for (int i = 1; i <= maxHp + shield; ++i) {
    // The tests run in this order: with hp 3, maxHp 5 and shield 2, pips 1 to 3 are normal, 4 and
    // 5 empty, 6 and 7 shield.
    const HpPip pip = i <= hp ? HpPip::Normal : i <= maxHp ? HpPip::Empty : HpPip::Shield;
    pips.append(static_cast<int>(pip));
  }
  return pips;
}

// The name must match exactly, and if two kinds share it, the earlier in catalogue order is taken,
// so a player kind comes before an enemy.
PieceKindModel* ContentModel::pieceKind(const QString& name) {
  const std::string wanted = name.toStdString();
  return PieceKindModel::of(findInCatalogue([&](const PieceData& k) { return k.name == wanted; }));
}

}  // namespace morvane::app
