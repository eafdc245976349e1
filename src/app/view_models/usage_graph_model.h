#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <utility>
#include <vector>

namespace morvane::app {

// One part of a usage bar: a catalogue entry, or the "..." part that stands
// for every entry too small to be drawn on its own.
struct UsageSegment {
  QString name;
  qint64 count = 0;
  bool rest = false;
  bool operator==(const UsageSegment&) const = default;
};

// Splits usage counts into the parts of a bar `width` units long. The largest
// counts come first; an entry whose part would come out narrower than about
// 32 units is folded into a closing rest part, and once one is folded every
// smaller one is too, so the bar never ends in a row of slivers.
std::vector<UsageSegment> foldUsage(std::vector<std::pair<QString, qint64>> entries, double width);

// The favourite pieces and effects bars' parts for QML, with what each part
// draws: [{name, count, rest, color, graphic | icon}]. Names the catalogues
// do not know (a save from another version, say) are left out before folding,
// so they take no room from the others.
class UsageGraphModel : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(UsageGraph)
  QML_SINGLETON

 public:
  using QObject::QObject;

  // Pieces by kind name, drawn in blue; `graphic` is the kind's picture.
  Q_INVOKABLE static QVariantList pieceSegments(const QVariantMap& usage, double width);
  // Effects by name, each in its own colour; `icon` is the effect's glyph.
  Q_INVOKABLE static QVariantList effectSegments(const QVariantMap& usage, double width);
};

}  // namespace morvane::app
