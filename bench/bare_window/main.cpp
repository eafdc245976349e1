// A window of the game's opening size with one line of text, and nothing else.
// It reports when its first frame is on screen in the same words as the game's
// log, so scripts/measure-startup reads both with one pattern.
#include <QByteArray>
#include <QGuiApplication>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>
#include <chrono>
#include <cstdio>

namespace {

// Inline rather than from a resource file: nothing beyond Qt's own start-up
// should show up in the measurement.
constexpr char kWindowQml[] = R"(
import QtQuick
import QtQuick.Window

Window {
    width: 1280
    height: 640
    visible: true
    title: "Morvane bare window"
    color: "black"

    Text {
        anchors.centerIn: parent
        text: "Morvane"
        color: "white"
        font.pixelSize: 64
    }
}
)";

long long epochMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char* argv[]) {
  // As in the game, so both draw text the same way.
  QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
  QGuiApplication app(argc, argv);

  QQmlApplicationEngine engine;
  engine.loadData(QByteArray(kWindowQml), QUrl(QStringLiteral("bare_window.qml")));
  const auto roots = engine.rootObjects();
  auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
  if (!window) {
    std::fprintf(stderr, "bare window: the window did not load\n");
    return 1;
  }
  // Epoch time rather than time since start: the launching script knows when
  // it started the process, the process itself only knows it to 10 ms.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [] { std::fprintf(stderr, "first frame at %lld\n", epochMilliseconds()); },
      Qt::SingleShotConnection);
  return app.exec();
}
