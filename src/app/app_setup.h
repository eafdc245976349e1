#pragma once

#include <QUrl>

class QQmlEngine;

namespace morvane::app {

// Must run before the QGuiApplication exists.
void prepareProcess();

// Needs the QGuiApplication: registers the fonts found in `fontDir` and makes
// the game's text font the application's default.
void setUpApplication(const QString& fontDir);

// Makes the Morvane QML module importable by its URI.
void setUpEngine(QQmlEngine& engine);

// The root component: the game's window.
QUrl mainWindowUrl();

}  // namespace morvane::app
