#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QRgb>
#include <optional>
#include <vector>

#include "async/listener_list.h"
#include "enums/colour_palette.h"

namespace morvane {
class OptionsProvider;
}

// The few colours the C++ side of the views hands out, named once. These are
// the standard palette's; `content` gives what each is drawn in under the
// palette in effect.
namespace morvane::app::palette {

constexpr QRgb kInk = 0xFF2A2A2A;
constexpr QRgb kInkMuted = 0xFF777777;
constexpr QRgb kAccent = 0xFF067FD0;
constexpr QRgb kPawns = 0xFFF18100;
// Pawns owed, below zero.
constexpr QRgb kPawnsOwed = 0xFFCF3B3B;
// What stands for nothing: a move that hits nothing, a purse at zero.
constexpr QRgb kInert = 0xFF5F5F6A;
// Enemies: their names and their pieces' bodies.
constexpr QRgb kEnemy = 0xFFFF4F4F;

// A tile flashes, and the combat log colours a line, by what happened to a
// piece.
constexpr QRgb kDamage = 0xFFC63333;
constexpr QRgb kHeal = 0xFF29A23A;
constexpr QRgb kShield = 0xFF27A1DE;

// What an effect, a flash or a piece's glyph is drawn in under `palette`:
// the one place the content's colours (the effect kinds', the ranks', the
// pieces' own) are fitted to a palette, so no view can keep a stale one.
// Colour-blind safe gives each kind of meaning one colour (see below);
// high contrast darkens a colour until it reads as text on every wash and
// tile it is drawn on. The alpha is kept.
QRgb content(QRgb standard, ColourPalette palette);
// The same under the palette in effect.
QRgb content(QRgb standard);
// The palette in effect; the standard one until the options say otherwise.
ColourPalette current();

// Colour-blind safe: one colour for each kind of meaning, so a chip's colour
// says what sort of thing the effect does and its icon says which it is.
// Chosen so that any two stay at least 12 apart (CIEDE2000) under simulated
// protanopia, deuteranopia and tritanopia, and read on the panel.
enum class Meaning { harm, weaken, guard, tempo, economy };
constexpr QRgb kColourBlindHarm = 0xFF8A432B;
constexpr QRgb kColourBlindWeaken = 0xFFBF659F;
constexpr QRgb kColourBlindGuard = 0xFF0F876A;
constexpr QRgb kColourBlindTempo = 0xFF0E469A;
constexpr QRgb kColourBlindEconomy = 0xFF8E8121;
// The player's side and the enemies' under colour-blind safe.
constexpr QRgb kColourBlindAccent = 0xFF0072B2;
constexpr QRgb kColourBlindEnemy = 0xFFD55E00;

// The player's side and the enemies' under high contrast: both dark enough
// to read as text on the panel and the tiles, and the enemies' a red that
// stays far from the player's dark ink for every viewer (darkening the
// standard red as the other colours are left it nearly black).
constexpr QRgb kHighContrastAccent = 0xFF005592;
constexpr QRgb kHighContrastEnemy = 0xFFAE2A00;

// The colour a meaning is drawn in under colour-blind safe.
QRgb colourBlindColour(Meaning meaning);
// What the standard colour of an effect, a flash or a combat log line means;
// none for a colour that is not one of theirs.
std::optional<Meaning> meaningOf(QRgb standard);

// ---- the sums behind high contrast (WCAG 2.x)

// Relative luminance of the colour's RGB, 0 (black) to 1 (white).
double relativeLuminance(QRgb colour);
// (lighter + 0.05) / (darker + 0.05): 1 to 21.
double contrastRatio(QRgb a, QRgb b);
// `top` drawn over the opaque `bottom` at `top`'s alpha; opaque.
QRgb over(QRgb top, QRgb bottom);
// What a chip's text stands on: the chip's 20 % wash of its own colour over `base`.
QRgb chipBackground(QRgb ink, QRgb base);
// What a move's strength on a tile stands on: the tile, its glow, and the
// move's stripe (its colour at 45 %).
QRgb tileTextBackground(QRgb ink, QRgb tile);
// The surfaces chips are drawn on (panel, paper, the four tiles) and the
// tiles a move's strength is drawn on, under high contrast.
std::vector<QRgb> chipBases();
std::vector<QRgb> tiles();

}  // namespace morvane::app::palette

namespace morvane::app {

// Tells, for the life of the process, that the palette in effect changed:
// what the models that hand out colours follow, even those that outlive one
// application root (the piece kinds' views are made once).
class PaletteNotifier : public QObject {
  Q_OBJECT

 public:
  static PaletteNotifier& instance();

 signals:
  void changed();
};

// The game's colours for QML (`Colors`), named by what they are for. Views
// take their colours from here, so a colour is changed in one place and two
// views that mean the same thing cannot drift apart. Every colour follows
// the options' palette; the models that hand out colours of their own
// rebuild on `changed`.
class PaletteModel : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Colors)
  QML_SINGLETON
  // The palette in effect, as its save name.
  Q_PROPERTY(QString name READ name NOTIFY changed)
  // The dark ink of texts, icons, outlines and the dark fills of labels.
  Q_PROPERTY(QColor ink READ ink NOTIFY changed)
  // Secondary texts and things not yet reached.
  Q_PROPERTY(QColor inkMuted READ inkMuted NOTIFY changed)
  // Placeholders, hints, blank lines and empty tracks.
  Q_PROPERTY(QColor inkFaint READ inkFaint NOTIFY changed)
  // Quiet texts between ink and muted: a subtitle, a lost round.
  Q_PROPERTY(QColor inkSoft READ inkSoft NOTIFY changed)
  // Ink of a control that cannot be used now.
  Q_PROPERTY(QColor inkDisabled READ inkDisabled NOTIFY changed)
  // The fill of a pressed or selected icon button.
  Q_PROPERTY(QColor inkPressed READ inkPressed NOTIFY changed)
  // Ink at no opacity, so an outline fades in and out rather than popping.
  Q_PROPERTY(QColor inkHidden READ inkHidden NOTIFY changed)
  // The white of buttons, fields, dividers and the texts on dark labels.
  Q_PROPERTY(QColor paper READ paper NOTIFY changed)
  // The fill of surfaces and of places in the bars.
  Q_PROPERTY(QColor panel READ panel NOTIFY changed)
  // Records, selection, allies and what is complete.
  Q_PROPERTY(QColor accent READ accent NOTIFY changed)
  // The box behind an accented badge or row.
  Q_PROPERTY(QColor accentWash READ accentWash NOTIFY changed)
  // The box behind the focused entry of a list.
  Q_PROPERTY(QColor accentFocus READ accentFocus NOTIFY changed)
  // Enemies and their names.
  Q_PROPERTY(QColor enemy READ enemy NOTIFY changed)
  // Tiles as targets, and movement.
  Q_PROPERTY(QColor gold READ gold NOTIFY changed)
  // The currency.
  Q_PROPERTY(QColor pawns READ pawns NOTIFY changed)
  // Shields on the hit point bar.
  Q_PROPERTY(QColor shield READ shield NOTIFY changed)
  Q_PROPERTY(QColor shieldPip READ shieldPip NOTIFY changed)
  // Hit points a piece has lost.
  Q_PROPERTY(QColor hpMissing READ hpMissing NOTIFY changed)
  // A field whose text was refused.
  Q_PROPERTY(QColor refused READ refused NOTIFY changed)
  // Errors the player must read: their border, box and text.
  Q_PROPERTY(QColor danger READ danger NOTIFY changed)
  Q_PROPERTY(QColor dangerWash READ dangerWash NOTIFY changed)
  Q_PROPERTY(QColor dangerInk READ dangerInk NOTIFY changed)
  // The board's tiles, light and dark, inside the board and on its ring.
  Q_PROPERTY(QColor tileLight READ tileLight NOTIFY changed)
  Q_PROPERTY(QColor tileDark READ tileDark NOTIFY changed)
  Q_PROPERTY(QColor tileOuterLight READ tileOuterLight NOTIFY changed)
  Q_PROPERTY(QColor tileOuterDark READ tileOuterDark NOTIFY changed)
  // The glow over a tile a move reaches.
  Q_PROPERTY(QColor tileGlow READ tileGlow NOTIFY changed)
  // A tile a dragged piece may be dropped on.
  Q_PROPERTY(QColor dropTarget READ dropTarget NOTIFY changed)
  // The arrow of a chain of moves and its edge.
  Q_PROPERTY(QColor chainArrow READ chainArrow NOTIFY changed)
  Q_PROPERTY(QColor chainArrowEdge READ chainArrowEdge NOTIFY changed)
  // The backdrop's gradient, top to bottom.
  Q_PROPERTY(QColor backdropTop READ backdropTop NOTIFY changed)
  Q_PROPERTY(QColor backdropBottom READ backdropBottom NOTIFY changed)
  // What is around the canvas when the window's shape is not the canvas's.
  Q_PROPERTY(QColor letterbox READ letterbox NOTIFY changed)
  // The dimming behind a dialog page.
  Q_PROPERTY(QColor barrier READ barrier NOTIFY changed)
  // A soft shadow under raised surfaces.
  Q_PROPERTY(QColor shadow READ shadow NOTIFY changed)
  // Veils of white over a surface: a striped row, a caption, a price.
  Q_PROPERTY(QColor veilLight READ veilLight NOTIFY changed)
  Q_PROPERTY(QColor veilMedium READ veilMedium NOTIFY changed)
  Q_PROPERTY(QColor veilStrong READ veilStrong NOTIFY changed)
  // The box behind a lost round.
  Q_PROPERTY(QColor mutedWash READ mutedWash NOTIFY changed)

 public:
  // Follows `options`' palette for as long as it lives; the palette in effect
  // goes back to the standard one when it goes.
  PaletteModel(OptionsProvider& options, QObject* parent);
  ~PaletteModel() override;

  // The one the application root made, if any: what QML's `Colors` is and
  // what the models that hand out colours follow.
  static PaletteModel* live();
  static PaletteModel* create(QQmlEngine*, QJSEngine*);

  ColourPalette palette() const { return palette_; }
  QString name() const;

  QColor ink() const;
  QColor inkMuted() const;
  QColor inkFaint() const;
  QColor inkSoft() const;
  QColor inkDisabled() const;
  QColor inkPressed() const;
  QColor inkHidden() const;
  QColor paper() const;
  QColor panel() const;
  QColor accent() const;
  QColor accentWash() const;
  QColor accentFocus() const;
  QColor enemy() const;
  QColor gold() const;
  QColor pawns() const;
  QColor shield() const;
  QColor shieldPip() const;
  QColor hpMissing() const;
  QColor refused() const;
  QColor danger() const;
  QColor dangerWash() const;
  QColor dangerInk() const;
  QColor tileLight() const;
  QColor tileDark() const;
  QColor tileOuterLight() const;
  QColor tileOuterDark() const;
  QColor tileGlow() const;
  QColor dropTarget() const;
  QColor chainArrow() const;
  QColor chainArrowEdge() const;
  QColor backdropTop() const;
  QColor backdropBottom() const;
  QColor letterbox() const;
  QColor barrier() const;
  QColor shadow() const;
  QColor veilLight() const;
  QColor veilMedium() const;
  QColor veilStrong() const;
  QColor mutedWash() const;

  // Calls `rebuild` on `owner` after each change of palette, for as long as
  // `owner` lives.
  template <class Rebuild>
  static void onChange(QObject* owner, Rebuild rebuild) {
    QObject::connect(&PaletteNotifier::instance(), &PaletteNotifier::changed, owner, rebuild);
  }

 signals:
  void changed();

 private:
  void follow();
  QColor role(QRgb standard) const;

  OptionsProvider& options_;
  ColourPalette palette_ = ColourPalette::standard;
  Subscription subscription_;
};

}  // namespace morvane::app
