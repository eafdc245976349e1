#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "app_fonts.h"
#include "app_setup.h"

int main(int argc, char* argv[]) {
  morvane::app::prepareProcess();
  QGuiApplication app(argc, argv);
  morvane::app::setUpApplication(morvane::app::bundledFontDir());

  QQmlApplicationEngine engine;
  morvane::app::setUpEngine(engine);
  QObject::connect(
      &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
      [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
  engine.load(morvane::app::mainWindowUrl());
  return app.exec();
}
