// A window of the game's opening size with one line of text, and nothing else.
// It reports when its first frame is on screen in the same words as the game's
// log, so scripts/measure-startup reads both with one pattern.
//
// With `--frames SECONDS WxH` it is instead a window of that size animating one
// rectangle, and prints its frame times as the game's scene does, so
// scripts/measure-frames can tell the game's own cost from what any Qt Quick
// window costs on the same renderer.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <cstdio>

#include "frame_gaps.h"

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

constexpr char kAnimatedQml[] = R"(
import QtQuick
import QtQuick.Window

Window {
    visible: true
    title: "Morvane bare window"
    color: "black"

    Rectangle {
        width: 200
        height: 200
        color: "white"
        y: (parent.height - height) / 2
        NumberAnimation on x {
            from: 0
            to: 400
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
)";

// The window `qml` makes, or none (said on stderr).
QQuickWindow* loadWindow(QQmlApplicationEngine& engine, const char* qml) {
  engine.loadData(QByteArray(qml), QUrl(QStringLiteral("bare_window.qml")));
  const auto roots = engine.rootObjects();
  auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
  if (!window) std::fprintf(stderr, "bare window: the window did not load\n");
  return window;
}

// Frame times of the animated window over `seconds`.
int measureFrames(QQmlApplicationEngine& engine, double seconds, QSize size) {
  QQuickWindow* window = loadWindow(engine, kAnimatedQml);
  if (!window) return 1;
  window->resize(size);
  // As the scene measures: once the window is up and has settled.
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  std::printf("renderer: %s\n", morvane::bench::rendererName(window));
  morvane::bench::FrameGaps gaps(window);
  while (gaps.elapsedMs() < seconds * 1000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  gaps.print();
  return 0;
}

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
  const QStringList args = QCoreApplication::arguments();
  if (args.size() == 4 && args[1] == QLatin1String("--frames")) {
    const QStringList wh = args[3].split(QLatin1Char('x'));
    const double seconds = args[2].toDouble();
    if (seconds <= 0 || wh.size() != 2 || wh[0].toInt() <= 0 || wh[1].toInt() <= 0) {
      std::fprintf(stderr, "usage: morvane_bare_window [--frames SECONDS WxH]\n");
      return 2;
    }
    return measureFrames(engine, seconds, QSize(wh[0].toInt(), wh[1].toInt()));
  }
  QQuickWindow* window = loadWindow(engine, kWindowQml);
  if (!window) return 1;
  // Epoch time rather than time since start: the launching script knows when
  // it started the process, the process itself only knows it to 10 ms.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [] { std::fprintf(stderr, "first frame at %lld\n", epochMilliseconds()); },
      Qt::SingleShotConnection);
  return app.exec();
}
