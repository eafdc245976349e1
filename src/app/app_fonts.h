#pragma once

#include <QString>
#include <QStringList>

namespace morvane::app {

// Family names as the font files declare them. Font Awesome's solid and
// regular sets share one family: a QFont picks the solid glyphs only with the
// style name "Solid" (or weight Black), otherwise it draws the outlines.
inline const QString kTextFamily = QStringLiteral("Lexend");
inline const QString kFontAwesomeFamily = QStringLiteral("Font Awesome 6 Free");
inline const QString kFontAwesomeBrandsFamily = QStringLiteral("Font Awesome 6 Brands");
inline const QString kRpgAwesomeFamily = QStringLiteral("rpg-awesome");

// The files scripts/setup fetches; the build copies them next to the binary.
const QStringList& bundledFontFiles();

// Where the game's data (the "fonts" and "assets" folders) is: beside the
// running executable in the build tree, or in share/morvane under the prefix
// it was installed to (bin/../share/morvane). The folder beside the
// executable wins when it has the fonts.
QString gameDataDir();

// The "fonts" folder of the game's data.
QString bundledFontDir();

// Registers every TTF in `dir` with the application. A missing folder or a
// missing or unreadable font costs one warning line and the game goes on with
// whatever fonts it has. Returns how many files were registered.
int loadFonts(const QString& dir);

}  // namespace morvane::app
