/*
 * Measures how far apart the palette's colours look to normal and colour-blind viewers and how
 * well its text reads, and fails when a figure drops below a floor. A colour goes through a
 * viewer's matrix in linear RGB, then to Lab, and two Lab colours give one CIEDE2000 difference.
 * The tests take effect colours from the shared `EffectDataService` instance, map them through
 * `palette::content` for a palette, and judge the results. The first test checks the arithmetic
 * that the later limits rest on.
 */
#include <QtTest>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "models/effect_data.h"
#include "services/effect_data_service.h"
#include "view_models/palette.h"

using namespace morvane;
using namespace morvane::app;

namespace {

// Dichromacy at full severity as Machado, Oliveira and Fernandes (2009)
// model it: one matrix per kind, applied to linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
// One kind of viewer; `name` goes only into messages, while `m` does the work.
struct Vision {
  const char* name;
  Matrix m;
};
// Each row sums to 1 up to rounding, so greys stay grey for every viewer and only hues shift. The
// identity matrix lets normal sight take the same path as the others.
const std::array<Vision, 4> kVisions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

// Undoes the sRGB transfer curve for one 0 to 255 channel, since the matrices hold only for linear
// light. Channel 128 is 0.502 encoded but about 0.216 linear.
double toLinear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Lab {
  double l, a, b;
};

// CIELAB (D65) of the colour as a viewer with `vision` sees it.
Lab seen(QRgb colour, const Matrix& m) {
  const double in[3] = {toLinear(qRed(colour)), toLinear(qGreen(colour)), toLinear(qBlue(colour))};
  double rgb[3];
  for (int i = 0; i < 3; ++i) {
    // Negative coefficients can push a channel out of range: pure blue under protanopia gives red
    // -0.204868, which becomes 0. Without the clamp, `seen` would describe a colour no screen can
    // show.
    rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  }
  // The rows sum to 0.95047, 1 and 1.08883, the same white that the divisions below use, so white
  // comes out as l = 100 with a and b at about 0.
  const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
  const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
  const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
  // The straight piece takes over near black, where the cube root is too steep. Both pieces give
  // 6/29 at the join, and t = 0 gives 16/116, hence l = 0.
  auto f = [](double t) {
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
  };
  const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double radians(double degrees) { return degrees * M_PI / 180.0; }

// CIEDE2000 (Sharma, Wu and Dalal's formulation).
double deltaE2000(Lab p, Lab q) {
  const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
  const double cMean7 = std::pow((c1 + c2) / 2, 7);
  // `g` runs from 0.5 for greys down towards 0 for vivid colours, so the a axis is stretched by up
  // to half only where chroma is low.
  const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
  auto hue = [](double b, double a) {
    const double h = std::atan2(b, a) * 180 / M_PI;
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  double dh = 0;
  // A grey has no hue, so when either chroma is 0 the hue difference stays 0 and only lightness
  // and chroma count.
  if (c1p * c2p != 0) {
    dh = h2 - h1;
    // Takes the short way round the circle: from 350 to 10 the raw -340 becomes 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dL = q.l - p.l, dC = c2p - c1p;
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
  const double lMean = (p.l + q.l) / 2, cMeanP = (c1p + c2p) / 2;
  // With a grey on one side the plain sum stands, which is the other colour's hue because the grey
  // adds 0.
  double hMean = h1 + h2;
  if (c1p * c2p != 0) {
    // Hues more than 180 apart are averaged across the 0/360 seam: 350 and 10 give (360 - 360) / 2
    // = 0, not 180.
    hMean = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2
            : h1 + h2 < 360          ? (h1 + h2 + 360) / 2
                                     : (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                   0.32 * std::cos(radians(3 * hMean + 6)) -
                   0.20 * std::cos(radians(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double cMeanP7 = std::pow(cMeanP, 7);
  const double rc = 2 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7)));
  // Lightness differences count most around a mean of 50, where `sl` is 1; near white or black it
  // grows to about 1.75.
  const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sc = 1 + 0.045 * cMeanP, sh = 1 + 0.015 * cMeanP * t;
  // Couples chroma and hue differences for blues: `dTheta` peaks at 30 at a mean hue of 275 and
  // fades quickly on either side.
  const double rt = -std::sin(radians(2 * dTheta)) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                   rt * (dC / sc) * (dH / sh));
}

double deltaE(QRgb a, QRgb b, const Vision& v) { return deltaE2000(seen(a, v.m), seen(b, v.m)); }

const char* meaningName(palette::Meaning m) {
  switch (m) {
    case palette::Meaning::harm:
      return "harm";
    case palette::Meaning::weaken:
      return "weaken";
    case palette::Meaning::guard:
      return "guard";
    case palette::Meaning::tempo:
      return "tempo";
    case palette::Meaning::economy:
      return "economy";
  }
  return "?";
}

}  // namespace

class PaletteTest : public QObject {
  Q_OBJECT

 private slots:
  // The sums themselves, against figures published for them.
  void theSumsMatchPublishedFigures() {
    QCOMPARE(palette::contrastRatio(0xFF000000, 0xFFFFFFFF), 21.0);
    QVERIFY(std::abs(palette::contrastRatio(0xFF767676, 0xFFFFFFFF) - 4.54) < 0.01);
    // Sharma et al.'s first test pair.
    QVERIFY(std::abs(deltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}) - 2.0425) < 1e-3);
    // Alpha 0x80 is 128/255, so white over black gives 128 in each channel, and the result is
    // opaque.
    QCOMPARE(palette::over(0x80FFFFFF, 0xFF000000), 0xFF808080u);
  }

  void theStandardPaletteIsTheColoursAsTheyWere() {
    for (const auto& effect : EffectDataService::instance().effects) {
      QCOMPARE(palette::content(effect->color, ColourPalette::standard), effect->color);
    }
    // Literals on the right pin the values themselves, so a change to `kEnemy` also fails here.
    QCOMPARE(palette::content(0xFFCF3B3B, ColourPalette::standard), 0xFFCF3B3Bu);
    QCOMPARE(palette::content(palette::kEnemy, ColourPalette::standard), 0xFFFF4F4Fu);
  }

  // Each effect has an icon of its own, so chips of one colour (one meaning
  // under colour-blind safe) still tell which effect they are.
  void everyEffectHasAnIconOfItsOwn() {
    std::set<std::pair<std::string, char32_t>> icons;
    for (const auto& effect : EffectDataService::instance().effects) {
      // `insert` reports false for a pair already present. The family is part of the key, so one
      // code point may appear in two families.
      QVERIFY2(icons.insert({effect->icon.family, effect->icon.codePoint}).second,
               effect->name.c_str());
    }
  }

  // The player's side and the enemies' (accent and names, and the pieces'
  // own bodies) stay at least 20 apart for every viewer, whatever the
  // palette.
  void everyPaletteKeepsTheSidesApart_data() {
    // The palette travels as an int, which QtTest can store in a column without registering the
    // enum; the test casts it back.
    QTest::addColumn<int>("colours");
    QTest::newRow("standard") << int(ColourPalette::standard);
    QTest::newRow("colour-blind safe") << int(ColourPalette::colourBlindSafe);
    QTest::newRow("high contrast") << int(ColourPalette::highContrast);
  }
  void everyPaletteKeepsTheSidesApart() {
    QFETCH(int, colours);
    const auto p = static_cast<ColourPalette>(colours);
    struct Pair {
      const char* what;
      QRgb player, enemy;
    };
    const QRgb enemy = palette::content(palette::kEnemy, p);
    const Pair pairs[] = {
        {"accent vs enemy", palette::content(palette::kAccent, p), enemy},
        {"player pieces vs enemy pieces", palette::content(palette::kInk, p), enemy},
    };
    for (const Vision& v : kVisions) {
      for (const Pair& pair : pairs) {
        const double d = deltaE(pair.player, pair.enemy, v);
        // Printed before the check, so the measured distance is in the log for passing pairs too.
        qInfo("%s, %s: dE2000 %.1f", v.name, pair.what, d);
        QVERIFY2(d >= 20, qPrintable(QStringLiteral("%1 %2: %3").arg(v.name, pair.what).arg(d)));
      }
    }
  }

  // Every effect's colour tells what sort of thing it does; two sorts stay
  // at least 12 apart for every viewer.
  void colourBlindSafeKeepsTheKindsOfEffectApart() {
    // Sets merge effects that share a colour, so each shown colour is measured once per meaning.
    std::map<palette::Meaning, std::set<QRgb>> shown;
    for (const auto& effect : EffectDataService::instance().effects) {
      const auto meaning = palette::meaningOf(effect->color);
      QVERIFY2(meaning,
               qPrintable(
                   QStringLiteral("%1 has no meaning").arg(QString::fromStdString(effect->name))));
      shown[*meaning].insert(palette::content(effect->color, ColourPalette::colourBlindSafe));
    }
    // All five meanings must occur among the effects; a missing one would silently drop its pairs
    // from the comparison below.
    QCOMPARE(shown.size(), 5u);
    for (const Vision& v : kVisions) {
      double weakest = 1e9;
      QString pair;
      for (auto a = shown.begin(); a != shown.end(); ++a) {
        // Starting after `a` visits each pair of meanings once, ten in all, and never compares two
        // colours of one meaning, which may be alike.
        for (auto b = std::next(a); b != shown.end(); ++b) {
          for (QRgb x : a->second) {
            for (QRgb y : b->second) {
              const double d = deltaE(x, y, v);
              if (d < weakest) {
                weakest = d;
                pair = QStringLiteral("%1/%2").arg(meaningName(a->first), meaningName(b->first));
              }
            }
          }
        }
      }
      qInfo("%s: closest kinds of effect %s, dE2000 %.1f", v.name, qPrintable(pair), weakest);
      QVERIFY2(weakest >= 12,
               qPrintable(QStringLiteral("%1 %2: %3").arg(v.name, pair).arg(weakest)));
    }
  }

  // WCAG's 4.5:1 for every effect's colour where it is text: on its chip's
  // wash over each surface, and as a move's strength on each tile.
  void highContrastTextIsReadableWhereverItIsDrawn() {
    // 21:1 is the highest contrast there is, so any lower figure replaces it and records which ink
    // gave it.
    double weakestChip = 21, weakestTile = 21;
    QString weakestChipWhat, weakestTileWhat;
    std::vector<std::pair<QString, QRgb>> inks;
    for (const auto& effect : EffectDataService::instance().effects) {
      inks.emplace_back(QString::fromStdString(effect->name), effect->color);
    }
    // Added by hand because it comes from the palette, not from the effect list.
    inks.emplace_back(QStringLiteral("a move that hits nothing"), palette::kInert);
    for (const auto& [name, standard] : inks) {
      const QRgb ink = palette::content(standard, ColourPalette::highContrast);
      // The palette may change the colour but must keep its transparency.
      QCOMPARE(qAlpha(ink), qAlpha(standard));
      for (QRgb base : palette::chipBases()) {
        // The wash is made from the ink itself, so changing an ink moves both sides of the ratio;
        // measuring against the bare surface would give a different figure.
        const double c = palette::contrastRatio(ink, palette::chipBackground(ink, base));
        if (c < weakestChip) weakestChip = c, weakestChipWhat = name;
      }
      for (QRgb tile : palette::tiles()) {
        const double c = palette::contrastRatio(ink, palette::tileTextBackground(ink, tile));
        if (c < weakestTile) weakestTile = c, weakestTileWhat = name;
      }
    }
    qInfo("high contrast: weakest chip text %.2f:1 (%s), weakest tile text %.2f:1 (%s)",
          weakestChip, qPrintable(weakestChipWhat), weakestTile, qPrintable(weakestTileWhat));
    QVERIFY(weakestChip >= 4.5);
    QVERIFY(weakestTile >= 4.5);
    // Standard shows why the palette exists: its lightest colours do not.
    QVERIFY(palette::contrastRatio(0xFFE97DD3, palette::chipBackground(0xFFE97DD3, 0xFFE8E8E8)) <
            4.5);
  }
};

// Runs without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(PaletteTest)
#include "palette_test.moc"
