#include "view_models/palette.h"

#include <QQmlEngine>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "providers/options_provider.h"
#include "services/effect_data_service.h"

namespace morvane::app {

namespace palette {

namespace {

// The palette the live model follows; read by every model that hands out
// colours while it builds.
ColourPalette g_current = ColourPalette::standard;

constexpr QRgb kPanel = 0xFFE8E8E8;
constexpr QRgb kPaper = 0xFFFFFFFF;
constexpr QRgb kTileLight = 0xFFFFFFFF;
constexpr QRgb kTileDark = 0xFFEFEFEF;
constexpr QRgb kTileOuterLight = 0xFFDCDCDC;
constexpr QRgb kTileOuterDark = 0xFFE2E2E4;
constexpr QRgb kTileGlow = 0x44FFFFFF;

// The text a reader must be able to read: WCAG's 4.5:1 for body text, with a
// little room for the renderer's rounding of the washes.
constexpr double kReadable = 4.6;

QRgb rgbOnly(QRgb c) { return c & 0x00FFFFFFu; }
QRgb withAlpha(QRgb c, int alpha) { return rgbOnly(c) | (static_cast<QRgb>(alpha) << 24); }

double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weakest contrast `ink` has where it is drawn as text: on its chip's
// wash over each surface and on each tile under a move's stripe.
double weakestContrast(QRgb ink) {
  double weakest = 21.0;
  for (QRgb base : chipBases()) {
    weakest = std::min(weakest, contrastRatio(ink, chipBackground(ink, base)));
  }
  for (QRgb tile : tiles()) {
    weakest = std::min(weakest, contrastRatio(ink, tileTextBackground(ink, tile)));
  }
  return weakest;
}

// The colour darkened, hue kept, just enough to be read on everything it is
// drawn on; dark enough colours are left as they are.
QRgb readable(QRgb standard) {
  const int r = qRed(standard), g = qGreen(standard), b = qBlue(standard);
  for (int percent = 100; percent > 0; percent -= 2) {
    const QRgb c = qRgba(r * percent / 100, g * percent / 100, b * percent / 100, 255);
    if (weakestContrast(c) >= kReadable) return withAlpha(c, qAlpha(standard));
  }
  return withAlpha(0xFF000000, qAlpha(standard));
}

// Each effect's meaning, by its name in the catalogue: the colours are the
// catalogue's own, so a colour changed there is still recognised here.
const std::unordered_map<QRgb, Meaning>& meanings() {
  static const std::unordered_map<QRgb, Meaning> table = [] {
    const std::pair<const char*, Meaning> effects[] = {
        {"Damage", Meaning::harm},       {"Leech", Meaning::harm},
        {"Poison", Meaning::harm},       {"Curse", Meaning::harm},
        {"Vulnerable", Meaning::weaken}, {"Weak", Meaning::weaken},
        {"Heal", Meaning::guard},        {"Regrowth", Meaning::guard},
        {"Shield", Meaning::guard},      {"Protected", Meaning::guard},
        {"Resilient", Meaning::guard},   {"Thorned", Meaning::guard},
        {"Movement", Meaning::tempo},    {"Haste", Meaning::tempo},
        {"Slowness", Meaning::tempo},    {"Recall", Meaning::tempo},
        {"Spawn", Meaning::tempo},       {"Income", Meaning::economy},
        {"Vault", Meaning::economy},     {"Empower", Meaning::economy},
    };
    std::unordered_map<QRgb, Meaning> colours;
    for (const auto& [name, meaning] : effects) {
      if (const auto effect = EffectDataService::instance().findByName(name))
        colours.emplace(rgbOnly(effect->color), meaning);
    }
    // The tile flashes and pawns owed mean what their effects mean.
    colours.emplace(rgbOnly(kDamage), Meaning::harm);
    colours.emplace(rgbOnly(kHeal), Meaning::guard);
    colours.emplace(rgbOnly(kShield), Meaning::guard);
    return colours;
  }();
  return table;
}

}  // namespace

QRgb colourBlindColour(Meaning meaning) {
  switch (meaning) {
    case Meaning::harm:
      return kColourBlindHarm;
    case Meaning::weaken:
      return kColourBlindWeaken;
    case Meaning::guard:
      return kColourBlindGuard;
    case Meaning::tempo:
      return kColourBlindTempo;
    case Meaning::economy:
      return kColourBlindEconomy;
  }
  return kColourBlindHarm;
}

std::optional<Meaning> meaningOf(QRgb standard) {
  const auto& table = meanings();
  const auto it = table.find(rgbOnly(standard));
  if (it == table.end()) return std::nullopt;
  return it->second;
}

QRgb content(QRgb standard, ColourPalette p) {
  switch (p) {
    case ColourPalette::standard:
      return standard;
    case ColourPalette::colourBlindSafe: {
      if (rgbOnly(standard) == rgbOnly(kEnemy)) {
        return withAlpha(kColourBlindEnemy, qAlpha(standard));
      }
      if (rgbOnly(standard) == rgbOnly(kAccent)) {
        return withAlpha(kColourBlindAccent, qAlpha(standard));
      }
      const auto meaning = meaningOf(standard);
      return meaning ? withAlpha(colourBlindColour(*meaning), qAlpha(standard)) : standard;
    }
    case ColourPalette::highContrast: {
      // The two sides keep colours of their own, the same as their names'.
      if (rgbOnly(standard) == rgbOnly(kEnemy)) {
        return withAlpha(kHighContrastEnemy, qAlpha(standard));
      }
      if (rgbOnly(standard) == rgbOnly(kAccent)) {
        return withAlpha(kHighContrastAccent, qAlpha(standard));
      }
      // Worked out once per colour: the content has a few dozen.
      static std::unordered_map<QRgb, QRgb> darkened;
      auto [it, inserted] = darkened.try_emplace(standard, 0);
      if (inserted) it->second = readable(standard);
      return it->second;
    }
  }
  return standard;
}

QRgb content(QRgb standard) { return content(standard, g_current); }

ColourPalette current() { return g_current; }

double relativeLuminance(QRgb c) {
  return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrastRatio(QRgb a, QRgb b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb over(QRgb top, QRgb bottom) {
  const double a = qAlpha(top) / 255.0;
  auto mix = [a](int t, int b) { return static_cast<int>(std::lround(t * a + b * (1.0 - a))); };
  return qRgba(mix(qRed(top), qRed(bottom)), mix(qGreen(top), qGreen(bottom)),
               mix(qBlue(top), qBlue(bottom)), 255);
}

QRgb chipBackground(QRgb ink, QRgb base) {
  // The chip's wash is its colour faded to a fifth.
  return over(withAlpha(ink, static_cast<int>(0.2 * 255)), base);
}

QRgb tileTextBackground(QRgb ink, QRgb tile) {
  return over(withAlpha(ink, static_cast<int>(std::lround(0.45 * 255))), over(kTileGlow, tile));
}

std::vector<QRgb> chipBases() {
  return {kPanel, kPaper, kTileLight, kTileDark, kTileOuterLight, kTileOuterDark};
}

std::vector<QRgb> tiles() { return {kTileLight, kTileDark, kTileOuterLight, kTileOuterDark}; }

}  // namespace palette

namespace {

PaletteModel* g_live = nullptr;

void setCurrent(ColourPalette next) {
  if (palette::g_current == next) return;
  palette::g_current = next;
  emit PaletteNotifier::instance().changed();
}

// What the views' own colours become under high contrast: the inks go
// darker, quiet greys reach 4.5:1 on the panel, the accents deepen. Colours
// not named keep their standard value.
const std::unordered_map<QRgb, QRgb>& highContrastRoles() {
  static const std::unordered_map<QRgb, QRgb> table = {
      {palette::kInk, 0xFF000000},
      {palette::kInkMuted, 0xFF4A4A4A},
      {0xFFAAAAAA, 0xFF6A6A6A},
      {0xFF555555, 0xFF333333},
      {0x802A2A2A, 0x99000000},
      {0x332A2A2A, 0x44000000},
      {0x002A2A2A, 0x00000000},
      {palette::kAccent, palette::kHighContrastAccent},
      {0x40067FD0, 0x40005592},
      {0x33067FD0, 0x40005592},
      {palette::kEnemy, palette::kHighContrastEnemy},
      {0xFFE2AA3E, 0xFF8A6100},
      {palette::kPawns, 0xFF9E4F00},
      {palette::kShield, 0xFF0A6791},
      {0x8027A1DE, 0xC00A6791},
      {0xFFABABAB, 0xFF7A7A7A},
      {0xFFC63333, 0xFFA31515},
      {0xFFC62828, 0xFFA31515},
      {0x33C62828, 0x40A31515},
      {0xFF8E1B1B, 0xFF6E0F0F},
      {0xFF5A7FA0, 0xFF2F5573},
      {0x80000000, 0xB0000000},
  };
  return table;
}

}  // namespace

PaletteModel::PaletteModel(OptionsProvider& options, QObject* parent)
    : QObject(parent), options_(options) {
  g_live = this;
  subscription_ = options_.listen([this] { follow(); });
  follow();
}

PaletteModel::~PaletteModel() {
  if (g_live == this) {
    g_live = nullptr;
    setCurrent(ColourPalette::standard);
  }
}

PaletteNotifier& PaletteNotifier::instance() {
  static PaletteNotifier notifier;
  return notifier;
}

PaletteModel* PaletteModel::live() { return g_live; }

PaletteModel* PaletteModel::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(g_live, QQmlEngine::CppOwnership);
  return g_live;
}

void PaletteModel::follow() {
  const ColourPalette next = options_.options().colours;
  if (next == palette_) return;
  palette_ = next;
  // The models first, so the views redraw once over their new colours.
  if (g_live == this) setCurrent(next);
  emit changed();
}

QString PaletteModel::name() const { return QString::fromUtf8(colourPaletteName(palette_)); }

QColor PaletteModel::role(QRgb standard) const {
  switch (palette_) {
    case ColourPalette::standard:
      break;
    case ColourPalette::colourBlindSafe:
      // Only the two sides change: the player's accent and the enemies'
      // colour, the same as the enemies' pieces, so a name and a piece of
      // one side agree.
      if ((standard & 0x00FFFFFFu) == (palette::kAccent & 0x00FFFFFFu) ||
          standard == palette::kEnemy) {
        return QColor::fromRgba(palette::content(standard, palette_));
      }
      break;
    case ColourPalette::highContrast: {
      const auto& table = highContrastRoles();
      if (auto it = table.find(standard); it != table.end()) return QColor::fromRgba(it->second);
      break;
    }
  }
  return QColor::fromRgba(standard);
}

QColor PaletteModel::ink() const { return role(palette::kInk); }
QColor PaletteModel::inkMuted() const { return role(palette::kInkMuted); }
QColor PaletteModel::inkFaint() const { return role(0xFFAAAAAA); }
QColor PaletteModel::inkSoft() const { return role(0xFF555555); }
QColor PaletteModel::inkDisabled() const { return role(0x802A2A2A); }
QColor PaletteModel::inkPressed() const { return role(0x332A2A2A); }
QColor PaletteModel::inkHidden() const { return role(0x002A2A2A); }
QColor PaletteModel::paper() const { return role(palette::kPaper); }
QColor PaletteModel::panel() const { return role(palette::kPanel); }
QColor PaletteModel::accent() const { return role(palette::kAccent); }
QColor PaletteModel::accentWash() const { return role(0x40067FD0); }
QColor PaletteModel::accentFocus() const { return role(0x33067FD0); }
QColor PaletteModel::enemy() const { return role(palette::kEnemy); }
QColor PaletteModel::gold() const { return role(0xFFE2AA3E); }
QColor PaletteModel::pawns() const { return role(palette::kPawns); }
QColor PaletteModel::shield() const { return role(palette::kShield); }
QColor PaletteModel::shieldPip() const { return role(0x8027A1DE); }
QColor PaletteModel::hpMissing() const { return role(0xFFABABAB); }
QColor PaletteModel::refused() const { return role(0xFFC63333); }
QColor PaletteModel::danger() const { return role(0xFFC62828); }
QColor PaletteModel::dangerWash() const { return role(0x33C62828); }
QColor PaletteModel::dangerInk() const { return role(0xFF8E1B1B); }
QColor PaletteModel::tileLight() const { return role(palette::kTileLight); }
QColor PaletteModel::tileDark() const { return role(palette::kTileDark); }
QColor PaletteModel::tileOuterLight() const { return role(palette::kTileOuterLight); }
QColor PaletteModel::tileOuterDark() const { return role(palette::kTileOuterDark); }
QColor PaletteModel::tileGlow() const { return role(palette::kTileGlow); }
QColor PaletteModel::dropTarget() const { return role(0xFF5A7FA0); }
QColor PaletteModel::chainArrow() const { return role(0x80000000); }
QColor PaletteModel::chainArrowEdge() const { return role(0xFFFFFFFF); }
QColor PaletteModel::backdropTop() const { return role(0xFFD0D0D0); }
QColor PaletteModel::backdropBottom() const { return role(0xFF777777); }
QColor PaletteModel::letterbox() const { return role(0xFF000000); }
QColor PaletteModel::barrier() const { return role(0xFF2A2A2A); }
QColor PaletteModel::shadow() const { return role(0x0F000000); }
QColor PaletteModel::veilLight() const { return role(0x99FFFFFF); }
QColor PaletteModel::veilMedium() const { return role(0xB3FFFFFF); }
QColor PaletteModel::veilStrong() const { return role(0xBFFFFFFF); }
QColor PaletteModel::mutedWash() const { return role(0x26777777); }

}  // namespace morvane::app
