/*
 * Locates the folder of bundled fonts and registers what it holds with Qt's font database. The
 * list of file names does not drive the loading; it only serves to name, in one warning, the files
 * that were not registered.
 */
#include "app_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLoggingCategory>

namespace morvane::app {

namespace {
Q_LOGGING_CATEGORY(lcFonts, "morvane.fonts")
}  // namespace

const QStringList& bundledFontFiles() {
  static const QStringList files = {
      QStringLiteral("lexend-latin-300-normal.ttf"),
      QStringLiteral("lexend-latin-400-normal.ttf"),
      QStringLiteral("lexend-latin-500-normal.ttf"),
      QStringLiteral("lexend-latin-600-normal.ttf"),
      QStringLiteral("lexend-latin-700-normal.ttf"),
      QStringLiteral("lexend-latin-800-normal.ttf"),
      QStringLiteral("lexend-latin-900-normal.ttf"),
      QStringLiteral("fa-solid-900.ttf"),
      QStringLiteral("fa-regular-400.ttf"),
      QStringLiteral("fa-brands-400.ttf"),
      QStringLiteral("rpgawesome.ttf"),
  };
  return files;
}

QString gameDataDir() {
  // applicationDirPath() needs the QCoreApplication, so no data path can be asked for before it
  // exists.
  const QDir beside(QCoreApplication::applicationDirPath());
  if (beside.exists(QStringLiteral("fonts"))) return beside.path();
  const QString installed = beside.filePath(QStringLiteral("../share/morvane"));
  if (QDir(installed).exists()) return QDir::cleanPath(installed);
  return beside.path();
}

QString bundledFontDir() { return QDir(gameDataDir()).filePath(QStringLiteral("fonts")); }

int loadFonts(const QString& dir) {
  const QDir folder(dir);
  QStringList notLoaded = bundledFontFiles();
  int loaded = 0;
  const QStringList present =
      folder.entryList({QStringLiteral("*.ttf")}, QDir::Files | QDir::Readable, QDir::Name);
  for (const QString& file : present) {
    // A negative id means Qt could not use the file; its name then stays in notLoaded for the
    // warning.
    if (QFontDatabase::addApplicationFont(folder.filePath(file)) < 0) continue;
    ++loaded;
    // A TTF outside the list is counted too but removes nothing here: the eleven bundled files and
    // one extra return 12 with no warning.
    notLoaded.removeOne(file);
  }
  // One line for the lot: a broken install usually loses every font at once.
  if (!notLoaded.isEmpty()) {
    qCWarning(lcFonts).noquote() << "Fonts not loaded from" << folder.absolutePath() + ":"
                                 << notLoaded.join(QStringLiteral(", "));
  }
  return loaded;
}

}  // namespace morvane::app
