// The catalogue's lists against the content services, the picked kind, the
// move-pattern grid, and the menu's list of screens and its seed field.

#include <QSignalSpy>
#include <QtTest>

#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/instant_heal_effect_data.h"
#include "enums/menu_option.h"
#include "routes/menu_route_state.h"
#include "services/effect_data_service.h"
#include "services/piece_data_service.h"
#include "view_models/catalog_model.h"
#include "view_models/round_seed.h"

using namespace morvane;
using namespace morvane::app;

namespace {

// Pattern fixtures: kinds that exist only here, each with the steps a case
// needs. They live for the whole run, as PieceKindModel keeps what it is given.
class PatternKind : public PlayerPieceData {
 public:
  // The name and moves belong to the base class, so they are assigned in the body: an initialiser
  // list cannot set inherited members. The chains come by value and are moved on, which spares a
  // copy.
  PatternKind(const char* kindName, std::vector<MoveChain> chains) {
    name = kindName;
    moves = std::move(chains);
  }
  PieceGraphic buildGraphic() const override { return {}; }
};

// Gives a braced list of steps the type MoveChain, so the nested braces in the kinds below stay
// unambiguous.
MoveChain chain(std::initializer_list<MoveEffect> steps) { return steps; }
// The position is relative to the piece, with (0, 0) its own tile. The shared effect instance is
// also the one the tile case reads its expected colour from.
MoveEffect damage(Coord at, int strength) {
  return {InstantDamageEffectData::instance(), at, strength};
}
MoveEffect heal(Coord at, int strength) {
  return {InstantHealEffectData::instance(), at, strength};
}

class StillKind final : public PatternKind {
 public:
  // With no chains there is no farthest step, so the grid must fall back to its smallest size.
  StillKind() : PatternKind("Still", {}) {}
};
class NearKind final : public PatternKind {
 public:
  NearKind() : PatternKind("Near", {chain({damage({1, 1}, 1)})}) {}
};
class DiagonalKind final : public PatternKind {
 public:
  // The farther step is negative on both axes, so the reach has to come from absolute values. It
  // counts as 4, the larger of the two coordinates, and not as 8, their sum.
  DiagonalKind() : PatternKind("Diagonal", {chain({damage({-1, -1}, 1), damage({-4, -4}, 1)})}) {}
};
// Reaches 5 to the right; two chains step on (1, 0), and one on its own tile.
class FarKind final : public PatternKind {
 public:
  FarKind()
      : PatternKind("Far", {chain({damage({1, 0}, 2), damage({5, -2}, 2)}),
                            chain({heal({1, 0}, 3), heal({0, 0}, 1)})}) {}
};

// Each Kind gets its own function-local static, so repeated calls hand over the same address and
// two kinds never share one.
template <class Kind>
PieceKindModel* kindModel() {
  static const Kind kind;
  return PieceKindModel::of(&kind);
}

// Keeps the rows' order, so comparing the result checks order as well as content. A row without a
// "key" shows up as an empty string.
QStringList keys(const KeyedListModel& model) {
  QStringList list;
  for (int i = 0; i < model.count(); ++i) list.append(model.get(i).value("key").toString());
  return list;
}

// Each entry must hold a PieceKindModel pointer: value() gives null for another type, and the
// result is dereferenced at once.
QStringList names(const QVariantList& kinds) {
  QStringList list;
  for (const QVariant& k : kinds) list.append(k.value<PieceKindModel*>()->name());
  return list;
}

// A template, so that it takes whatever list type a service uses, as long as the elements point to
// something with a std::string name.
template <class List>
QStringList namesOf(const List& kinds) {
  QStringList list;
  for (const auto& k : kinds) list.append(QString::fromStdString(k->name));
  return list;
}

// The marks of the tile at (x, y), as "strength colour" texts.
QStringList marksAt(const MovePatternModel& pattern, int x, int y) {
  const KeyedListModel& cells = *pattern.cells();
  for (int i = 0; i < cells.count(); ++i) {
    const QVariantMap cell = cells.get(i);
    // Finds the tile by its coordinates and not by a computed index, so this helper does not
    // depend on the order of the cells.
    if (cell.value("x").toInt() != x || cell.value("y").toInt() != y) continue;
    QStringList marks;
    for (const QVariant& m : cell.value("moves").toList()) {
      const QVariantMap mark = m.toMap();
      marks.append(mark.value("strength").toString() + ' ' + mark.value("color").toString());
    }
    return marks;
  }
  // A tile outside the grid must differ from a tile without marks, which gives an empty list;
  // otherwise a grid that is too small could pass for an unmarked tile.
  return {QStringLiteral("no such tile")};
}

// Eight hex digits padded with zeros, in capitals, to match the text in a mark: 0x0a1b2c3d becomes
// "#0A1B2C3D". Without the padding a leading zero would be lost.
QString colorOf(const EffectDataPtr& effect) {
  return QStringLiteral("#%1").arg(effect->color, 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

class CatalogTest : public QObject {
  Q_OBJECT

 private slots:
  // The expected names are read from the services and not written out, so adding a piece or an
  // effect needs no change here, while a different order still fails.
  void listsEveryKindInCatalogueOrder() {
    CatalogModel catalog;
    const PieceDataService& pieces = PieceDataService::instance();

    QStringList effectNames;
    for (const auto& e : EffectDataService::instance().effects)
      effectNames.append(QString::fromStdString(e->name));
    QCOMPARE(keys(*catalog.effects()), effectNames);
    QCOMPARE(catalog.effects()->get(0).value("effect").toMap().value("name").toString(),
             effectNames.first());

    QCOMPARE(catalog.pieceLines()->count(), int(pieces.pieceLines.size()));
    for (int i = 0; i < catalog.pieceLines()->count(); ++i) {
      const QVariantList kinds = catalog.pieceLines()->get(i).value("kinds").toList();
      QCOMPARE(names(kinds), namesOf(pieces.pieceLines[i]));
      // A kind's tier is its position in its line, counted from 0.
      for (int tier = 0; tier < kinds.size(); ++tier)
        QCOMPARE(kinds[tier].value<PieceKindModel*>()->tier(), tier);
    }

    QCOMPARE(keys(*catalog.specialPieces()), namesOf(pieces.specialPieces));

    QStringList enemies = namesOf(pieces.enemyPieces);
    // Bosses follow the regular enemies in one list, so this count is the row of the first boss.
    // With 3 regular enemies and 2 bosses, rows 0 to 2 are not bosses and rows 3 and 4 are.
    const int regular = int(enemies.size());
    enemies += namesOf(pieces.bossPieces);
    QCOMPARE(keys(*catalog.enemyPieces()), enemies);
    for (int i = 0; i < catalog.enemyPieces()->count(); ++i)
      QCOMPARE(catalog.enemyPieces()->get(i).value("boss").toBool(), i >= regular);
  }

  void pressingAKindPicksItAndPressingItAgainPutsItBack() {
    CatalogModel catalog;
    QSignalSpy spy(&catalog, &CatalogModel::selectedChanged);
    PieceKindModel* king = catalog.specialPieces()->get(0).value("kind").value<PieceKindModel*>();
    // The last row is a boss, as the bosses close the enemy list.
    PieceKindModel* boss = catalog.enemyPieces()
                               ->get(catalog.enemyPieces()->count() - 1)
                               .value("kind")
                               .value<PieceKindModel*>();
    QCOMPARE(catalog.selected(), nullptr);

    catalog.toggle(king);
    QCOMPARE(catalog.selected(), king);
    catalog.toggle(boss);
    QCOMPARE(catalog.selected(), boss);
    catalog.toggle(boss);
    QCOMPARE(catalog.selected(), nullptr);
    // One signal for each press: nothing to king, king to boss, boss to nothing. Clearing the old
    // pick separately when switching would make it four.
    QCOMPARE(spy.count(), 3);
  }

  // Qt Test pairs this with the case below by the "_data" suffix, so the two must be renamed
  // together. The size is twice the reach plus one, with the reach at least 3: reaches 3, 4 and 5
  // give 7, 9 and 11.
  void patternGridReachesTheFarthestStepButNeverLessThanThree_data() {
    QTest::addColumn<PieceKindModel*>("kind");
    QTest::addColumn<int>("size");
    // The cast matters: a bare nullptr has a type of its own, which does not match the column's.
    QTest::newRow("no kind") << static_cast<PieceKindModel*>(nullptr) << 7;
    QTest::newRow("no moves") << kindModel<StillKind>() << 7;
    QTest::newRow("one tile away") << kindModel<NearKind>() << 7;
    QTest::newRow("4 away on a diagonal") << kindModel<DiagonalKind>() << 9;
    QTest::newRow("5 away") << kindModel<FarKind>() << 11;
  }
  void patternGridReachesTheFarthestStepButNeverLessThanThree() {
    QFETCH(PieceKindModel*, kind);
    QFETCH(int, size);
    MovePatternModel pattern;
    pattern.setKind(kind);
    QCOMPARE(pattern.size(), size);
    QCOMPARE(pattern.radius(), (size - 1) / 2);

    // Row by row from the top left, the piece in the middle.
    const KeyedListModel& cells = *pattern.cells();
    QCOMPARE(cells.count(), size * size);
    const int r = pattern.radius();
    const QVariantMap first = cells.get(0);
    QCOMPARE(first.value("x").toInt(), -r);
    QCOMPARE(first.value("y").toInt(), -r);
    QCOMPARE(first.value("col").toInt(), 0);
    const QVariantMap second = cells.get(1);
    // The second cell moves along x while y stays, which tells row order from column order.
    QCOMPARE(second.value("x").toInt(), -r + 1);
    QCOMPARE(second.value("y").toInt(), -r);
    // The size is odd, so halving the cell count lands on the centre: for 7, 49 / 2 is 24, which
    // is row 3, column 3.
    const QVariantMap middle = cells.get(size * size / 2);
    QVERIFY(middle.value("center").toBool());
    QCOMPARE(middle.value("col").toInt(), r);
    QCOMPARE(middle.value("row").toInt(), r);
    int centres = 0;
    for (int i = 0; i < cells.count(); ++i) centres += cells.get(i).value("center").toBool();
    QCOMPARE(centres, 1);
  }

  void patternTilesShowEveryStepOnThem() {
    MovePatternModel pattern;
    pattern.setKind(kindModel<FarKind>());
    const QString red = colorOf(InstantDamageEffectData::instance());
    const QString green = colorOf(InstantHealEffectData::instance());

    // Marks follow the order of the chains: the damage comes from the first, the heal from the
    // second.
    QCOMPARE(marksAt(pattern, 1, 0), (QStringList{"2 " + red, "3 " + green}));
    QCOMPARE(marksAt(pattern, 5, -2), QStringList{"2 " + red});
    // This is (5, -2) mirrored through the centre. It lies inside the grid of radius 5, so an
    // empty list shows that the pattern is not flipped.
    QCOMPARE(marksAt(pattern, -5, 2), QStringList{});
    QCOMPARE(marksAt(pattern, 0, 0), QStringList{});  // the piece's picture stands there

    // Another kind leaves none of the first one's marks behind.
    QSignalSpy spy(&pattern, &MovePatternModel::changed);
    pattern.setKind(kindModel<StillKind>());
    // The spy starts after the first kind is set, so it counts this change alone. Shrinking from
    // 11 to 7 tiles a side still announces itself once.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(pattern.size(), 7);
    for (int i = 0; i < pattern.cells()->count(); ++i)
      QVERIFY(pattern.cells()->get(i).value("moves").toList().isEmpty());
  }

  void menuListsItsScreensInButtonOrder() {
    MenuRouteState menu;
    const KeyedListModel& screens = *menu.screens();
    QCOMPARE(keys(screens), (QStringList{"game", "daily", "catalog", "achievements", "statistics",
                                         "options", "credits", "help"}));
    for (int i = 0; i < screens.count(); ++i) {
      const QString key = screens.get(i).value("key").toString();
      // The daily round is a round, which the game screen opens.
      QVERIFY2(key == "daily" || menuOptionFromName(key.toStdString()).has_value(),
               qPrintable(key));
    }
    QCOMPARE(menu.titleOf("game"), QStringLiteral("New Round"));
    QCOMPARE(menu.titleOf("catalog"), QStringLiteral("Catalog"));
    // The menu itself is not in its own list of screens, so it has no title.
    QCOMPARE(menu.titleOf("menu"), QString());
    for (int i = 0; i < screens.count(); ++i) {
      // Only the first row, "game", has a seed field; the daily round does not.
      QCOMPARE(screens.get(i).value("takesSeed").toBool(), i == 0);
    }
  }

  void seedTextIsAWholeNumberInTheRoundsRange_data() {
    QTest::addColumn<QString>("text");
    // The values below carry the LL suffix because the column's type must match exactly.
    QTest::addColumn<qlonglong>("seed");  // -1: an unpredictable round
    QTest::addColumn<QString>("error");
    const QString notASeed = QStringLiteral("A seed is a whole number from 0 to 2147483647");
    QTest::newRow("nothing typed") << "" << -1LL << "";
    QTest::newRow("only spaces") << "   " << -1LL << "";
    QTest::newRow("zero") << "0" << 0LL << "";
    QTest::newRow("spaces around") << "  4242 " << 4242LL << "";
    QTest::newRow("leading zeros") << "007" << 7LL << "";
    QTest::newRow("the largest") << "2147483647" << 2147483647LL << "";
    QTest::newRow("one past the largest")
        << "2147483648" << -1LL << "Too large for a seed: the largest is 2147483647";
    // A number that overflows even a 64-bit conversion must still read as too large, not as
    // something other than a number.
    QTest::newRow("past 64 bits") << "99999999999999999999999" << -1LL
                                  << "Too large for a seed: the largest is 2147483647";
    QTest::newRow("negative")
        << "-5" << -1LL << "A seed cannot be negative: use a whole number from 0 to 2147483647";
    QTest::newRow("a sign alone") << "-" << -1LL << notASeed;
    QTest::newRow("plus") << "+5" << -1LL << notASeed;
    QTest::newRow("letters") << "12a" << -1LL << notASeed;
    QTest::newRow("space inside") << "12 34" << -1LL << notASeed;
    QTest::newRow("fraction") << "1.5" << -1LL << notASeed;
    // These are the Arabic-Indic digits for 1 and 2. Unicode counts them as digits, but a seed
    // does not accept them.
    QTest::newRow("other digits") << QStringLiteral("\u0661\u0662") << -1LL << notASeed;
  }
  void seedTextIsAWholeNumberInTheRoundsRange() {
    QFETCH(QString, text);
    QFETCH(qlonglong, seed);
    QFETCH(QString, error);
    const RoundSeedText read = parseRoundSeed(text);
    QCOMPARE(read.error, error);
    // Valid means no error, not that there is a seed: empty text is valid and leaves the seed
    // unset.
    QCOMPARE(read.valid(), error.isEmpty());
    // An unset seed reads as -1, which cannot be mistaken for a real one because seeds start at 0.
    QCOMPARE(read.seed.value_or(-1), seed);
  }

  // Bad seed text opens no round and says why; the field's text is kept.
  void theMenuOpensNoRoundOnABadSeed() {
    MenuRouteState menu;
    QSignalSpy refused(&menu, &MenuRouteState::seedRefused);
    QSignalSpy seedChanged(&menu, &MenuRouteState::seedChanged);
    menu.setSeedText(QStringLiteral("12a"));
    QCOMPARE(seedChanged.count(), 1);
    // The error is there as soon as the text is set, before any attempt to open a round.
    QCOMPARE(menu.seedError(), QStringLiteral("A seed is a whole number from 0 to 2147483647"));
    menu.setScreen(QStringLiteral("game"));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(menu.screen(), QStringLiteral("menu"));
    QCOMPARE(menu.pages(), QStringList{QStringLiteral("menu")});
    QCOMPARE(menu.seedText(), QStringLiteral("12a"));
    QCOMPARE(menu.roundSeed(), qint64(-1));
    // Correcting the text is enough to clear the error; the spaces around the number do no harm.
    menu.setSeedText(QStringLiteral(" 12 "));
    QCOMPARE(menu.seedError(), QString());
  }
};

QTEST_GUILESS_MAIN(CatalogTest)

#include "catalog_test.moc"
