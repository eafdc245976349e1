#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QRgb>

// The few colours the C++ side of the views hands out, named once.
namespace morvane::app::palette {

constexpr QRgb kInk = 0xFF2A2A2A;
constexpr QRgb kInkMuted = 0xFF777777;
constexpr QRgb kAccent = 0xFF067FD0;
constexpr QRgb kPawns = 0xFFF18100;
// Pawns owed, below zero.
constexpr QRgb kPawnsOwed = 0xFFCF3B3B;
// What stands for nothing: a move that hits nothing, a purse at zero.
constexpr QRgb kInert = 0xFF5F5F6A;

// A tile flashes, and the combat log colours a line, by what happened to a
// piece.
constexpr QRgb kDamage = 0xFFC63333;
constexpr QRgb kHeal = 0xFF29A23A;
constexpr QRgb kShield = 0xFF27A1DE;

}  // namespace morvane::app::palette

namespace morvane::app {

// The game's colours for QML (`Colors`), named by what they are for. Views
// take their colours from here, so a colour is changed in one place and two
// views that mean the same thing cannot drift apart.
class PaletteModel : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Colors)
  QML_SINGLETON
  // The dark ink of texts, icons, outlines and the dark fills of labels.
  Q_PROPERTY(QColor ink READ ink CONSTANT)
  // Secondary texts and things not yet reached.
  Q_PROPERTY(QColor inkMuted READ inkMuted CONSTANT)
  // Placeholders, hints, blank lines and empty tracks.
  Q_PROPERTY(QColor inkFaint READ inkFaint CONSTANT)
  // Quiet texts between ink and muted: a subtitle, a lost round.
  Q_PROPERTY(QColor inkSoft READ inkSoft CONSTANT)
  // Ink of a control that cannot be used now.
  Q_PROPERTY(QColor inkDisabled READ inkDisabled CONSTANT)
  // The fill of a pressed or selected icon button.
  Q_PROPERTY(QColor inkPressed READ inkPressed CONSTANT)
  // Ink at no opacity, so an outline fades in and out rather than popping.
  Q_PROPERTY(QColor inkHidden READ inkHidden CONSTANT)
  // The white of buttons, fields, dividers and the texts on dark labels.
  Q_PROPERTY(QColor paper READ paper CONSTANT)
  // The fill of surfaces and of places in the bars.
  Q_PROPERTY(QColor panel READ panel CONSTANT)
  // Records, selection, allies and what is complete.
  Q_PROPERTY(QColor accent READ accent CONSTANT)
  // The box behind an accented badge or row.
  Q_PROPERTY(QColor accentWash READ accentWash CONSTANT)
  // The box behind the focused entry of a list.
  Q_PROPERTY(QColor accentFocus READ accentFocus CONSTANT)
  // Enemies and their names.
  Q_PROPERTY(QColor enemy READ enemy CONSTANT)
  // Tiles as targets, and movement.
  Q_PROPERTY(QColor gold READ gold CONSTANT)
  // The currency.
  Q_PROPERTY(QColor pawns READ pawns CONSTANT)
  // Shields on the hit point bar.
  Q_PROPERTY(QColor shield READ shield CONSTANT)
  Q_PROPERTY(QColor shieldPip READ shieldPip CONSTANT)
  // Hit points a piece has lost.
  Q_PROPERTY(QColor hpMissing READ hpMissing CONSTANT)
  // A field whose text was refused.
  Q_PROPERTY(QColor refused READ refused CONSTANT)
  // Errors the player must read: their border, box and text.
  Q_PROPERTY(QColor danger READ danger CONSTANT)
  Q_PROPERTY(QColor dangerWash READ dangerWash CONSTANT)
  Q_PROPERTY(QColor dangerInk READ dangerInk CONSTANT)
  // The board's tiles, light and dark, inside the board and on its ring.
  Q_PROPERTY(QColor tileLight READ tileLight CONSTANT)
  Q_PROPERTY(QColor tileDark READ tileDark CONSTANT)
  Q_PROPERTY(QColor tileOuterLight READ tileOuterLight CONSTANT)
  Q_PROPERTY(QColor tileOuterDark READ tileOuterDark CONSTANT)
  // The glow over a tile a move reaches.
  Q_PROPERTY(QColor tileGlow READ tileGlow CONSTANT)
  // A tile a dragged piece may be dropped on.
  Q_PROPERTY(QColor dropTarget READ dropTarget CONSTANT)
  // The arrow of a chain of moves and its edge.
  Q_PROPERTY(QColor chainArrow READ chainArrow CONSTANT)
  Q_PROPERTY(QColor chainArrowEdge READ chainArrowEdge CONSTANT)
  // The backdrop's gradient, top to bottom.
  Q_PROPERTY(QColor backdropTop READ backdropTop CONSTANT)
  Q_PROPERTY(QColor backdropBottom READ backdropBottom CONSTANT)
  // What is around the canvas when the window's shape is not the canvas's.
  Q_PROPERTY(QColor letterbox READ letterbox CONSTANT)
  // The dimming behind a dialog page.
  Q_PROPERTY(QColor barrier READ barrier CONSTANT)
  // A soft shadow under raised surfaces.
  Q_PROPERTY(QColor shadow READ shadow CONSTANT)
  // Veils of white over a surface: a striped row, a caption, a price.
  Q_PROPERTY(QColor veilLight READ veilLight CONSTANT)
  Q_PROPERTY(QColor veilMedium READ veilMedium CONSTANT)
  Q_PROPERTY(QColor veilStrong READ veilStrong CONSTANT)
  // The box behind a lost round.
  Q_PROPERTY(QColor mutedWash READ mutedWash CONSTANT)

 public:
  using QObject::QObject;

  static QColor ink() { return QColor::fromRgba(palette::kInk); }
  static QColor inkMuted() { return QColor::fromRgba(palette::kInkMuted); }
  static QColor inkFaint() { return QColor::fromRgba(0xFFAAAAAA); }
  static QColor inkSoft() { return QColor::fromRgba(0xFF555555); }
  static QColor inkDisabled() { return QColor::fromRgba(0x802A2A2A); }
  static QColor inkPressed() { return QColor::fromRgba(0x332A2A2A); }
  static QColor inkHidden() { return QColor::fromRgba(0x002A2A2A); }
  static QColor paper() { return QColor::fromRgba(0xFFFFFFFF); }
  static QColor panel() { return QColor::fromRgba(0xFFE8E8E8); }
  static QColor accent() { return QColor::fromRgba(palette::kAccent); }
  static QColor accentWash() { return QColor::fromRgba(0x40067FD0); }
  static QColor accentFocus() { return QColor::fromRgba(0x33067FD0); }
  static QColor enemy() { return QColor::fromRgba(0xFFFF4F4F); }
  static QColor gold() { return QColor::fromRgba(0xFFE2AA3E); }
  static QColor pawns() { return QColor::fromRgba(palette::kPawns); }
  static QColor shield() { return QColor::fromRgba(palette::kShield); }
  static QColor shieldPip() { return QColor::fromRgba(0x8027A1DE); }
  static QColor hpMissing() { return QColor::fromRgba(0xFFABABAB); }
  static QColor refused() { return QColor::fromRgba(0xFFC63333); }
  static QColor danger() { return QColor::fromRgba(0xFFC62828); }
  static QColor dangerWash() { return QColor::fromRgba(0x33C62828); }
  static QColor dangerInk() { return QColor::fromRgba(0xFF8E1B1B); }
  static QColor tileLight() { return QColor::fromRgba(0xFFFFFFFF); }
  static QColor tileDark() { return QColor::fromRgba(0xFFEFEFEF); }
  static QColor tileOuterLight() { return QColor::fromRgba(0xFFDCDCDC); }
  static QColor tileOuterDark() { return QColor::fromRgba(0xFFE2E2E4); }
  static QColor tileGlow() { return QColor::fromRgba(0x44FFFFFF); }
  static QColor dropTarget() { return QColor::fromRgba(0xFF5A7FA0); }
  static QColor chainArrow() { return QColor::fromRgba(0x80000000); }
  static QColor chainArrowEdge() { return QColor::fromRgba(0xFFFFFFFF); }
  static QColor backdropTop() { return QColor::fromRgba(0xFFD0D0D0); }
  static QColor backdropBottom() { return QColor::fromRgba(0xFF777777); }
  static QColor letterbox() { return QColor::fromRgba(0xFF000000); }
  static QColor barrier() { return QColor::fromRgba(0xFF2A2A2A); }
  static QColor shadow() { return QColor::fromRgba(0x0F000000); }
  static QColor veilLight() { return QColor::fromRgba(0x99FFFFFF); }
  static QColor veilMedium() { return QColor::fromRgba(0xB3FFFFFF); }
  static QColor veilStrong() { return QColor::fromRgba(0xBFFFFFFF); }
  static QColor mutedWash() { return QColor::fromRgba(0x26777777); }
};

}  // namespace morvane::app
