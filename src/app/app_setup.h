#pragma once

#include <QUrl>

#include "renderer_choice.h"

class QQmlEngine;

namespace morvane::app {

// Must run before the QGuiApplication exists.
void prepareProcess();

// Needs the QGuiApplication, and must run before the first window: registers
// the fonts found in `fontDir`, makes the game's text font the application's
// default, and chooses the renderer (see chooseRenderer()).
RendererChoice setUpApplication(const QString& fontDir);

// Makes the Morvane QML module importable by its URI.
void setUpEngine(QQmlEngine& engine);

// The root component: the game's window.
QUrl mainWindowUrl();

}  // namespace morvane::app
