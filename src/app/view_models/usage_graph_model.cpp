/*
 * Turns maps of usage counts into the lists of coloured parts that a QML bar draws. Both entry
 * points take the same path: names the catalogue cannot find are dropped, foldUsage sorts the
 * others and merges the small ones, and each resulting segment becomes a map with its drawing
 * data.
 */
#include "view_models/usage_graph_model.h"

#include <algorithm>

#include "models/effect_data.h"
#include "models/piece_data.h"
#include "services/effect_data_service.h"
#include "services/piece_data_service.h"
#include "view_models/content_models.h"
#include "view_models/palette.h"

namespace morvane::app {

namespace {

constexpr double kNarrowestSegment = 32;
constexpr Color kPieceColor = palette::kAccent;
constexpr Color kRestColor = palette::kInkMuted;

QVariantMap segmentToMap(const UsageSegment& segment) {
  return {{QStringLiteral("name"), segment.name},
          {QStringLiteral("count"), segment.count},
          {QStringLiteral("rest"), segment.rest}};
}

QVariantMap restToMap(const UsageSegment& segment) {
  QVariantMap map = segmentToMap(segment);
  map.insert(QStringLiteral("color"), colorText(palette::content(kRestColor)));
  return map;
}

// The known entries of `usage`, each with its catalogue kind.
template <class Lookup>
auto knownEntries(const QVariantMap& usage, Lookup lookup) {
  std::vector<std::pair<QString, qint64>> entries;
  // A QVariantMap iterates in key order, so entries come out sorted by name, and the stable sort
  // in foldUsage keeps that order among equal counts.
  for (auto it = usage.begin(); it != usage.end(); ++it) {
    if (lookup(it.key().toStdString())) entries.emplace_back(it.key(), it.value().toLongLong());
  }
  return entries;
}

}  // namespace

std::vector<UsageSegment> foldUsage(std::vector<std::pair<QString, qint64>> entries, double width) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<UsageSegment> segments;
  qint64 shown = 0;
  qint64 rest = 0;
  // With a width of 320 the limit is 320 / 32 = 10. Counts 100, 50, 12 and 5 give 0 and 2 for the
  // first two, which are shown, then 150 / 12 = 12.5 and 150 / 5 = 30, which fold into a rest of
  // 17.
  for (const auto& [name, count] : entries) {
    // The part's share of the bar against the parts before it: too small a
    // share would leave it narrower than the narrowest readable part.
    if (static_cast<double>(shown) / static_cast<double>(count) > width / kNarrowestSegment) {
      // `shown` stays as it is here while the counts only fall, so the ratio cannot drop back
      // under the limit for a later entry.
      rest += count;
    } else {
      segments.push_back({name, count, false});
      shown += count;
    }
  }
  if (rest > 0) segments.push_back({QStringLiteral("..."), rest, true});
  return segments;
}

QVariantList UsageGraphModel::pieceSegments(const QVariantMap& usage, double width) {
  const PieceDataService& catalogue = PieceDataService::instance();
  const std::vector<PlayerPieceDataPtr> kinds = catalogue.playerPieces();
  auto find = [&kinds](const std::string& name) -> PlayerPieceDataPtr {
    for (const auto& kind : kinds) {
      if (kind->name == name) return kind;
    }
    return nullptr;
  };
  QVariantList list;
  for (const UsageSegment& segment : foldUsage(knownEntries(usage, find), width)) {
    // The rest part's name is a label and not a catalogue name, so it must be handled before the
    // lookup below.
    if (segment.rest) {
      list.append(restToMap(segment));
      continue;
    }
    QVariantMap map = segmentToMap(segment);
    map.insert(QStringLiteral("color"), colorText(palette::content(kPieceColor)));
    // The lookup cannot come back null: knownEntries let this name through with the same `find`
    // over the same `kinds`.
    map.insert(QStringLiteral("graphic"),
               graphicToList(find(segment.name.toStdString())->buildGraphic()));
    list.append(map);
  }
  return list;
}

QVariantList UsageGraphModel::effectSegments(const QVariantMap& usage, double width) {
  const EffectDataService& catalogue = EffectDataService::instance();
  auto find = [&catalogue](const std::string& name) { return catalogue.findByName(name); };
  QVariantList list;
  for (const UsageSegment& segment : foldUsage(knownEntries(usage, find), width)) {
    if (segment.rest) {
      list.append(restToMap(segment));
      continue;
    }
    const EffectDataPtr effect = find(segment.name.toStdString());
    QVariantMap map = segmentToMap(segment);
    map.insert(QStringLiteral("color"), colorText(palette::content(effect->color)));
    map.insert(QStringLiteral("icon"), glyphToMap(effect->icon));
    list.append(map);
  }
  return list;
}

}  // namespace morvane::app
