#include "app_setup.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include "app_fonts.h"

// The module's plugin is a static library; importing it here, in a file every
// user of the engine set-up links, keeps the linker from dropping it.
Q_IMPORT_QML_PLUGIN(MorvanePlugin)

namespace morvane::app {

void prepareProcess() {
  // The distance-field glyph cache draws icon glyphs wrongly under Mesa's
  // software OpenGL and can abort at exit; native rendering has neither fault.
  QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}

RendererChoice setUpApplication(const QString& fontDir) {
  QGuiApplication::setApplicationName(QStringLiteral("Morvane"));
  loadFonts(fontDir);
  // The game's default text style is Lexend at weight 600; views only state
  // what differs from it.
  QFont font(kTextFamily);
  font.setWeight(QFont::DemiBold);
  QGuiApplication::setFont(font);
  return chooseRenderer();
}

void setUpEngine(QQmlEngine& engine) { engine.addImportPath(QStringLiteral("qrc:/")); }

QUrl mainWindowUrl() { return QUrl(QStringLiteral("qrc:/Morvane/qml/Main.qml")); }

}  // namespace morvane::app
